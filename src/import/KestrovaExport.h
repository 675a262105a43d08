// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import/ImportedHistory.h"

#include <optional>

// `kestrova export`: the history's JSON, with the pictures in `imagesDir`
// when it was given.
namespace KestrovaExport {

ImportRead read(const QByteArray& json, const std::optional<QString>& imagesDir);

} // namespace KestrovaExport
