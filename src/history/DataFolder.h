// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Settings.h"

#include <QString>
#include <optional>

// Where the history, its images and the shelf live.
namespace DataFolder {

// `own` (KESTROVA_DATA_DIR) when given (nothing else happens then), otherwise
// $XDG_DATA_HOME/Kestrova after the one-time take-over from the older product.
QString resolve(Settings& settings, const std::optional<QString>& own);

// Moves `support`/Vorbel to `to` when only the older folder exists, and copies
// the older product's settings that `own` lacks, once (marked in `own`).
void migrateFromVorbel(const QString& support, const QString& to, Settings& own,
                       const Settings& older);

} // namespace DataFolder
