// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The texts the command line shows: the program's help, each command's
// help and the line an agent started from a terminal prints.
namespace CommandHelp {

// Whether `name` is a command of the program.
bool isCommand(QStringView name);
QString program();
QString command(QStringView name);
QString version();
QString startLine();
// Said at start when the hot key cannot be grabbed.
QString hotKeyTakenLine();
// On Wayland, where the desktop gave no hot key.
QString bindHotKeyLine();
QString alreadyRunningLine();
// For a start whose data folder another running instance holds.
QString dataFolderTakenLine(const QString& folder);

} // namespace CommandHelp
