// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LaunchOptions.h"
#include "cli/CommandEnvironment.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A whole decimal integer with an optional sign, within 64 bits.
std::optional<qint64> wholeNumber(const QString& text)
{
    // Checked before the conversion because toLongLong() also accepts spaces around the number. \z
    // matches only at the very end, where $ would let a final line feed through.
    static const QRegularExpression form(u"\\A[+-]?[0-9]+\\z"_s);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The form sets no limit on digits, so overflow is caught here: 9223372036854775808 gives no
    // value.
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

LaunchOptions LaunchOptions::fromEnvironment()
{
    LaunchOptions options;
    const CommandEnvironment command = CommandEnvironment::read();
    options.language = command.language;
    options.dataDir = command.dataDir;
    options.snapshotPath = CommandEnvironment::variable("KESTROVA_SNAPSHOT");
    // Only the exact word changes the state; any other value, or none, keeps the default of
    // SnapshotRequest. The tab below follows the same rule.
    if (CommandEnvironment::variable("KESTROVA_STATE") == u"peek"_s)
        options.snapshot.state = NotchState::peek;
    if (const auto row = CommandEnvironment::variable("KESTROVA_SELECT"))
        options.snapshot.row = wholeNumber(*row);
    if (CommandEnvironment::variable("KESTROVA_TAB") == u"shelf"_s)
        options.snapshot.tab = NotchTab::shelf;
    // Being set is enough, whatever the value: KESTROVA_DROP=0 turns it on too, and so does
    // KESTROVA_AUTOTEST=0 below.
    options.snapshot.dropTargeted = qEnvironmentVariableIsSet("KESTROVA_DROP");
    if (const auto time = CommandEnvironment::variable("KESTROVA_TIME")) {
        // A time that does not parse is ignored and the default stays.
        if (const QDateTime now = QDateTime::fromString(*time, Qt::ISODate); now.isValid())
            options.snapshot.now = now;
    }
    options.autotest = qEnvironmentVariableIsSet("KESTROVA_AUTOTEST");
    options.platform = CommandEnvironment::variable("KESTROVA_PLATFORM");
    return options;
}
