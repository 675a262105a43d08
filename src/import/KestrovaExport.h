// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import/ImportedHistory.h"

// `kestrova export`: the history's JSON, its pictures in `imagesDir`.
namespace KestrovaExport {

ImportRead read(const QByteArray& json, const QString& imagesDir);

} // namespace KestrovaExport
