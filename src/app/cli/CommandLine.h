// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// `kestrova COMMAND ...`: the text filters run here; every other command
// goes to the running agent. Needs no display.
namespace CommandLine {

// Exit status 0 on success, 1 on a failure, 2 on wrong usage.
int run(int argc, char* argv[]);

} // namespace CommandLine
