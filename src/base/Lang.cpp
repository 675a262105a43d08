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

bool isRussian()
{
    std::optional<QString> environment;
    if (qEnvironmentVariableIsSet("KESTROVA_LANG"))
        environment = qEnvironmentVariable("KESTROVA_LANG");
    // The override decides alone, so the other sources are read only when needed.
    if (environment)
        return decide(environment, {}, {});
    return decide(std::nullopt, setting(), QLocale::system().uiLanguages());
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
