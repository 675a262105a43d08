// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import/ImportedHistory.h"

// KDE Klipper's history: Plasma 5's "history2.lst" (a Qt data stream with a
// CRC-32 over its items) and Plasma 6's "history3.sqlite".
namespace KlipperHistory {

// `path` is the file `bytes` were read from: a database is opened there,
// read-only.
ImportRead read(const QString& path, const QByteArray& bytes);

} // namespace KlipperHistory
