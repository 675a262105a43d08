// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/LaunchOptions.h"

#include <QStringList>

// `kestrova import` while no agent runs: the agent program opens the history
// itself, locked as a running agent locks it, takes the entries in, saves
// and ends.
namespace ImportAlone {

// `arguments`: the source's name, the file (may be empty), the pictures'
// folder (may be empty). Returns the exit status.
int run(const QStringList& arguments, const LaunchOptions& options);

} // namespace ImportAlone
