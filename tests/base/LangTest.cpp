// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Lang.h"
#include "ScopedLanguage.h"
#include "base/Settings.h"

#include "CaseName.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LangCase
{
    const char* name;
    std::optional<QString> environment;
    QString setting;
    QStringList preferred;
    QString chosen;
};

class LangRule : public ::testing::TestWithParam<LangCase>
{
};

TEST_P(LangRule, Decides)
{
    const LangCase& c = GetParam();
    const QStringList shipped{u"en"_s, u"ru"_s, u"uk"_s};
    EXPECT_EQ(Lang::decide(c.environment, c.setting, c.preferred, shipped), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LangRule,
    ::testing::Values(
        LangCase{"AutoFirstLanguageUkrainian", {}, u"auto"_s, {u"uk-UA"_s, u"ru-RU"_s}, u"uk"_s},
        LangCase{"AutoRussianKazakhstan", {}, u"auto"_s, {u"ru-KZ"_s}, u"ru"_s},
        LangCase{"AutoPlainRu", {}, u"auto"_s, {u"ru"_s}, u"ru"_s},
        LangCase{"AutoNoLanguages", {}, u"auto"_s, {}, u"en"_s},
        LangCase{"AutoEnglishBeforeRussian", {}, u"auto"_s, {u"en-GB"_s, u"ru-RU"_s}, u"en"_s},
        LangCase{"AutoSkipsUnshippedLanguages", {}, u"auto"_s, {u"de-DE"_s, u"uk_UA"_s}, u"uk"_s},
        LangCase{"AutoNothingShippedIsEnglish", {}, u"auto"_s, {u"fr-FR"_s, u"de"_s}, u"en"_s},
        LangCase{"SettingRuOnEnglishSystem", {}, u"ru"_s, {u"en-US"_s}, u"ru"_s},
        LangCase{"SettingEnOnRussianSystem", {}, u"en"_s, {u"ru-RU"_s}, u"en"_s},
        LangCase{"SettingUkOnRussianSystem", {}, u"uk"_s, {u"ru-RU"_s}, u"uk"_s},
        LangCase{"UnknownSettingActsAsAuto", {}, u"de"_s, {u"ru-RU"_s}, u"ru"_s},
        LangCase{"EnvironmentEnBeatsSettingRu", u"en"_s, u"ru"_s, {u"ru-RU"_s}, u"en"_s},
        LangCase{"EnvironmentUpperCaseRuIsEnglish", u"RU"_s, u"ru"_s, {u"ru"_s}, u"en"_s},
        LangCase{"EnvironmentEmptyIsEnglish", QString(), u"ru"_s, {u"ru"_s}, u"en"_s},
        LangCase{"EnvironmentUnshippedIsEnglish", u"de"_s, u"ru"_s, {u"ru"_s}, u"en"_s},
        LangCase{"EnvironmentRu", u"ru"_s, u"en"_s, {u"en"_s}, u"ru"_s},
        LangCase{"EnvironmentUk", u"uk"_s, u"ru"_s, {u"ru"_s}, u"uk"_s}),
    CaseName());

TEST(Lang, ShipsEnglishFirstAndEachTranslation)
{
    EXPECT_EQ(Lang::shipped(), (QStringList{u"en"_s, u"ru"_s, u"uk"_s}));
    EXPECT_EQ(Lang::nativeName(u"en"_s), u"English");
    EXPECT_EQ(Lang::nativeName(u"ru"_s), u"Русский");
    EXPECT_EQ(Lang::nativeName(u"uk"_s), u"Українська");
}

TEST(Lang, TranslatesFromTheMomentTheLanguageIsChosen)
{
    const auto quit = [] { return QCoreApplication::translate("StatusMenu", "Quit Kestrova"); };
    {
        ScopedLanguage lang(QByteArray("en"));
        EXPECT_EQ(quit(), u"Quit Kestrova");
        EXPECT_EQ(Lang::icuLocale(), "en_US");
    }
    {
        ScopedLanguage lang(QByteArray("uk"));
        EXPECT_EQ(quit(), u"Вийти з Kestrova");
        EXPECT_EQ(Lang::icuLocale(), "uk_UA");
    }
    ScopedLanguage lang(QByteArray("ru"));
    EXPECT_EQ(quit(), u"Выйти");
    EXPECT_EQ(Lang::icuLocale(), "ru_RU");
}

TEST(Lang, AStoredChoiceCountsFromTheNextRefresh)
{
    Settings& settings = Settings::standard();
    ScopedLanguage none(std::nullopt);
    EXPECT_EQ(Lang::setting(), u"auto");
    settings.set(u"language"_s, u"en"_s);
    Lang::refresh();
    EXPECT_EQ(Lang::current(), u"en");
    settings.set(u"language"_s, u"ru"_s);
    EXPECT_EQ(Lang::setting(), u"ru");
    EXPECT_EQ(Lang::current(), u"en") << "worked out once, not at every text";
    Lang::refresh();
    EXPECT_EQ(Lang::current(), u"ru");
    EXPECT_EQ(QCoreApplication::translate("StatusMenu", "Quit Kestrova"), u"Выйти");
    settings.set(u"language"_s, u"auto"_s);
    Lang::refresh();
}

} // namespace
