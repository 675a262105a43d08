// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Lang.h"

#include "base/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <atomic>

using namespace Qt::StringLiterals;

namespace Lang {

namespace {

// Where qt_add_translations puts the .qm files (src/base/CMakeLists.txt):
// ":/i18n/kestrova_ru.qm".
const QString folder = u":/i18n"_s;
const QString prefix = u"kestrova_"_s;
// The sources' language.
QString english()
{
    return u"en"_s;
}

QString translationFile(const QString& code)
{
    return folder + u'/' + prefix + code + u".qm"_s;
}

// Set before any text is built (by main, or by a test between texts).
std::optional<QString> overridden;
// The index in shipped() of the chosen language. Atomic, as a text may be
// built off the main thread.
std::atomic<qsizetype> chosen{0};
QPointer<QTranslator> installed;

} // namespace

const QStringList& shipped()
{
    static const QStringList languages = [] {
        QStringList codes{english()};
        const QStringList files =
            QDir(folder).entryList({prefix + u"*.qm"_s}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            const QString code = file.sliced(prefix.size()).chopped(3);
            if (!codes.contains(code))
                codes.append(code);
        }
        return codes;
    }();
    return languages;
}

QString nativeName(const QString& code)
{
    //: the name of the language you translate into, written in that language
    static constexpr const char* ownName = QT_TRANSLATE_NOOP("Lang", "English");
    QTranslator translator;
    if (translator.load(translationFile(code))) {
        const QString name = translator.translate("Lang", ownName);
        if (!name.isEmpty())
            return name;
    }
    return QString::fromLatin1(ownName);
}

QString setting()
{
    return Settings::standard().language();
}

QString decide(const std::optional<QString>& environment, const QString& setting,
               const QStringList& preferredLanguages, const QStringList& shippedLanguages)
{
    if (environment)
        return shippedLanguages.contains(*environment) ? *environment : english();
    if (setting != u"auto" && shippedLanguages.contains(setting))
        return setting;
    for (const QString& preferred : preferredLanguages) {
        // "ru-RU", "uk_UA", "en": the language is the part before the region.
        const QString language = preferred.section(u'-', 0, 0).section(u'_', 0, 0);
        if (shippedLanguages.contains(language))
            return language;
    }
    return english();
}

void setOverride(std::optional<QString> language)
{
    overridden = std::move(language);
    refresh();
}

const std::optional<QString>& override()
{
    return overridden;
}

void refresh()
{
    // The override decides alone, so the other sources are read only when needed.
    const QString code =
        overridden ? decide(overridden, {}, {}, shipped())
                   : decide(std::nullopt, setting(), QLocale::system().uiLanguages(), shipped());
    chosen = shipped().indexOf(code);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return; // main calls again once the application object exists
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* translator = new QTranslator(app);
    if (translator->load(translationFile(code))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}

QString current()
{
    return shipped().value(chosen, english());
}

QByteArray icuLocale()
{
    return QLocale(current()).name().toLatin1();
}

} // namespace Lang
