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

// How the user calls `program` (the command line's path): "kestrova" when
// that name finds this very program on the PATH, else its absolute path,
// quoted as a shell reads it. The agent's own path stands for the command
// line beside it, or for the one on the PATH.
QString invocation(const QString& program);

// What a start learnt of where it runs, for its one line.
struct StartFacts
{
    QString session;              // "X11", "Wayland (sway)"…
    QString command;              // invocation()
    bool hotKey = true;           // Super+Shift+V opens the history
    bool hotKeyElsewhere = false; // another running Kestrova holds it
    bool wayland = false;
    bool tray = false; // a tray shows the icon and its menu
};
// The one line an agent started from a terminal prints.
QString startLine(const StartFacts& facts);
// Said on stderr at a start with no hot key, where nobody sees the start line.
QString noHotKeyLine(const StartFacts& facts);
QString alreadyRunningLine(const QString& command);
// For a start whose data folder another running instance holds.
QString dataFolderTakenLine(const QString& folder);

} // namespace CommandHelp
