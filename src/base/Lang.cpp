// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Lang.h"

#include "base/Settings.h"

#include <QLocale>
#include <atomic>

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

// Set before any text is built (by main, or by a test between texts).
std::optional<QString> overridden;
// The choice once worked out: -1 not yet, else 0 or 1. Atomic, as a text may
// be built off the main thread.
std::atomic<int> russian{-1};

} // namespace

void setOverride(std::optional<QString> language)
{
    overridden = std::move(language);
    russian = -1;
}

const std::optional<QString>& override()
{
    return overridden;
}

void refresh()
{
    russian = -1;
}

bool isRussian()
{
    int known = russian;
    if (known < 0) {
        // The override decides alone, so the other sources are read only when needed.
        known = overridden ? decide(overridden, {}, {})
                           : decide(std::nullopt, setting(), QLocale::system().uiLanguages());
        russian = known;
    }
    return known == 1;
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
