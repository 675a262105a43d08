// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import/ImportedHistory.h"

#include <QStringList>

// A CopyQ tab file ("copyq_tab_*.dat"): a Qt 5 data stream of items, the
// newest first, each a map of MIME types to their bytes. `itemFolders`:
// where a later version's "items" folder may be, for formats kept apart.
namespace CopyqTab {

ImportRead read(const QByteArray& bytes, const QStringList& itemFolders);

} // namespace CopyqTab
