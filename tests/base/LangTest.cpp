// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Lang.h"
#include "ScopedLanguage.h"
#include "base/Settings.h"

#include "CaseName.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how the interface language is chosen and when that choice takes effect. The table
// exercises the decision as a function of environment value, stored setting and the system's
// preferred languages. The later tests go through the process-wide state instead, where a stored
// setting counts only after a refresh.
struct LangCase
{
    const char* name;
    // No value means the variable is not set, while an empty string means it is set and still
    // overrides the setting.
    std::optional<QString> environment;
    QString setting;
    QStringList preferred;
    bool russian;
};

class LangRule : public ::testing::TestWithParam<LangCase>
{
};

TEST_P(LangRule, Decides)
{
    const LangCase& c = GetParam();
    EXPECT_EQ(Lang::decide(c.environment, c.setting, c.preferred), c.russian);
}

// The environment value wins over the setting, and a setting other than ru or en falls back to the
// system list. Only the first preferred language counts there, so uk-UA followed by ru-RU is not
// Russian.
INSTANTIATE_TEST_SUITE_P(
    Cases, LangRule,
    ::testing::Values(
        LangCase{"AutoFirstLanguageUkrainian", {}, u"auto"_s, {u"uk-UA"_s, u"ru-RU"_s}, false},
        LangCase{"AutoRussianKazakhstan", {}, u"auto"_s, {u"ru-KZ"_s}, true},
        LangCase{"AutoPlainRu", {}, u"auto"_s, {u"ru"_s}, true},
        LangCase{"AutoNoLanguages", {}, u"auto"_s, {}, false},
        LangCase{"SettingRuOnEnglishSystem", {}, u"ru"_s, {u"en-US"_s}, true},
        LangCase{"SettingEnOnRussianSystem", {}, u"en"_s, {u"ru-RU"_s}, false},
        LangCase{"UnknownSettingActsAsAuto", {}, u"de"_s, {u"ru-RU"_s}, true},
        LangCase{"EnvironmentEnBeatsSettingRu", u"en"_s, u"ru"_s, {u"ru-RU"_s}, false},
        LangCase{"EnvironmentUpperCaseRuIsEnglish", u"RU"_s, u"ru"_s, {u"ru"_s}, false},
        LangCase{"EnvironmentEmptyIsEnglish", QString(), u"ru"_s, {u"ru"_s}, false},
        LangCase{"EnvironmentRu", u"ru"_s, u"en"_s, {u"en"_s}, true}),
    CaseName());

TEST(Lang, PicksThePairMemberAtCallTime)
{
    {
        ScopedLanguage lang(QByteArray("en"));
        EXPECT_EQ(L("Выйти", "Quit Kestrova"), u"Quit Kestrova");
    }
    ScopedLanguage lang(QByteArray("ru"));
    EXPECT_EQ(L("Выйти", "Quit Kestrova"), u"Выйти");
}

TEST(Lang, AStoredChoiceCountsFromTheNextRefresh)
{
    Settings& settings = Settings::standard();
    ScopedLanguage none(std::nullopt);
    EXPECT_EQ(Lang::setting(), u"auto");
    settings.set(u"language"_s, u"en"_s);
    Lang::refresh();
    EXPECT_FALSE(Lang::isRussian());
    settings.set(u"language"_s, u"ru"_s);
    EXPECT_EQ(Lang::setting(), u"ru");
    EXPECT_FALSE(Lang::isRussian()) << "worked out once, not at every text";
    Lang::refresh();
    EXPECT_TRUE(Lang::isRussian());
    // The settings object and the worked-out language outlive this test, so both are put back to
    // the automatic choice.
    settings.set(u"language"_s, u"auto"_s);
    Lang::refresh();
}

} // namespace
