// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LaunchOptions.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> variable(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name))
                                           : std::nullopt;
}

// A whole decimal integer with an optional sign, within 64 bits.
std::optional<qint64> wholeNumber(const QString& text)
{
    static const QRegularExpression form(u"\\A[+-]?[0-9]+\\z"_s);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

LaunchOptions LaunchOptions::fromEnvironment()
{
    LaunchOptions options;
    options.language = variable("KESTROVA_LANG");
    options.dataDir = variable("KESTROVA_DATA_DIR");
    options.snapshotPath = variable("KESTROVA_SNAPSHOT");
    if (variable("KESTROVA_STATE") == u"peek"_s)
        options.snapshot.state = NotchState::peek;
    if (const auto row = variable("KESTROVA_SELECT"))
        options.snapshot.row = wholeNumber(*row);
    if (variable("KESTROVA_TAB") == u"shelf"_s)
        options.snapshot.tab = NotchTab::shelf;
    options.snapshot.dropTargeted = qEnvironmentVariableIsSet("KESTROVA_DROP");
    if (const auto time = variable("KESTROVA_TIME")) {
        if (const QDateTime now = QDateTime::fromString(*time, Qt::ISODate); now.isValid())
            options.snapshot.now = now;
    }
    options.autotest = qEnvironmentVariableIsSet("KESTROVA_AUTOTEST");
    options.platform = variable("KESTROVA_PLATFORM");
    return options;
}
