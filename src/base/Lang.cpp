// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Lang.h"

#include "base/Settings.h"

#include <QLocale>

namespace Lang {

QString setting()
{
    return Settings::standard().language();
}

bool decide(const std::optional<QString>& environment, const QString& setting,
            const QStringList& preferredLanguages)
{
    if (environment)
        return *environment == u"ru";
    if (setting == u"ru")
        return true;
    if (setting == u"en")
        return false;
    return !preferredLanguages.isEmpty() && preferredLanguages.first().startsWith(u"ru");
}

namespace {

// Main thread only, like every text shown.
std::optional<QString> overridden;
std::optional<bool> russian;

} // namespace

void setOverride(std::optional<QString> language)
{
    overridden = std::move(language);
    russian.reset();
}

const std::optional<QString>& override()
{
    return overridden;
}

void refresh()
{
    russian.reset();
}

bool isRussian()
{
    if (!russian) {
        // The override decides alone, so the other sources are read only when needed.
        russian = overridden ? decide(overridden, {}, {})
                             : decide(std::nullopt, setting(), QLocale::system().uiLanguages());
    }
    return *russian;
}

} // namespace Lang

QString L(const QString& ru, const QString& en)
{
    return Lang::isRussian() ? ru : en;
}

QString L(const char* ru, const char* en)
{
    return QString::fromUtf8(Lang::isRussian() ? ru : en);
}
