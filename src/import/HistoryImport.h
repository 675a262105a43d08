// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/ImportSources.h"
#include "import/HistoryIntake.h"

#include <QString>
#include <QStringList>
#include <variant>

// Finds and reads another history: any thread, touching only its files.
namespace HistoryImport {

// The files `source` keeps its history in on this machine, newest first
// where it keeps several; empty when it has none here (and always for our
// own export, which is wherever the user put it).
QStringList filesOnThisMachine(ImportSource source);

// Reads `path` (every file the source keeps here when it is empty) and
// prepares its entries. Refused as a whole when any file is unreadable,
// not the source's, or damaged.
std::variant<HistoryIntake::Prepared, ImportRefusal>
prepare(ImportSource source, const QString& path, const QString& imagesDir, SecretRule rule);

} // namespace HistoryImport
