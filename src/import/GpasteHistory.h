// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import/ImportedHistory.h"

// GPaste's "history.xml": <item kind="Text|Uris|Image"> elements, the newest
// first, each with its <value>; pictures are PNG files in the "images"
// folder beside it, named by their full path in the value.
namespace GpasteHistory {

ImportRead read(const QByteArray& bytes, const QString& imagesFolder);

} // namespace GpasteHistory
