// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/ImportSources.h"
#include "import/HistoryIntake.h"

#include <functional>
#include <variant>

class ClipStore;

// An import in the running program: the files are read and the pictures
// decoded off the main thread, which keeps answering; the entries join the
// history on it.
namespace ImportJob {

using Outcome = std::variant<HistoryIntake::Counts, ImportRefusal>;

// `done` runs on the store's thread; never when the store is gone first.
void start(ClipStore& store, ImportSource source, const QString& path, const QString& imagesDir,
           std::function<void(const Outcome&)> done);

} // namespace ImportJob
