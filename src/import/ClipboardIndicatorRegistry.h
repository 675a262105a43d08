// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import/ImportedHistory.h"

// The GNOME Shell extension Clipboard Indicator's "registry.txt": a JSON
// array, the oldest first, of entries with their contents, MIME type and
// favourite mark; pictures are files beside it named in "contents".
namespace ClipboardIndicatorRegistry {

ImportRead read(const QByteArray& bytes, const QString& folder);

} // namespace ClipboardIndicatorRegistry
