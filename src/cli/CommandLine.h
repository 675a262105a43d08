// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// `kestrova COMMAND ...`: the text filters run here; every other command
// goes to the running agent. Needs no display.
namespace CommandLine {

// Exit status 0 on success, 1 on a failure, 2 on wrong usage. An agent with
// a data folder of its own (`ownDataDir`) has a socket of its own.
// `importAlone` carries out an import without a running agent, with these
// arguments for the agent program.
int run(int argc, char* argv[], const std::optional<QString>& ownDataDir,
        const std::function<int(const QStringList& arguments)>& importAlone);

} // namespace CommandLine
