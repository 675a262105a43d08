// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import/ImportedHistory.h"

// Plasma 6's "history3.sqlite", opened read-only.
namespace KlipperDatabase {

ImportRead read(const QString& path);

} // namespace KlipperDatabase
