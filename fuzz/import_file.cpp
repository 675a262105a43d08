// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any file handed to the readers of other clipboard histories: the first
// byte picks the reader, the rest is the file.
#include "import/ClipboardIndicatorRegistry.h"
#include "import/CopyqTab.h"
#include "import/GpasteHistory.h"
#include "import/KlipperHistory.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // A folder that does not exist: no picture or item file is ever found.
    const QString nowhere = QStringLiteral("/nonexistent/kestrova-fuzz");
    switch (data[0] % 4) {
    case 0:
        CopyqTab::read(bytes, {nowhere});
        break;
    case 1:
        // Not a database, so only the older stream is read.
        if (!bytes.startsWith("SQLite format 3"))
            KlipperHistory::read(nowhere, bytes);
        break;
    case 2:
        GpasteHistory::read(bytes, nowhere);
        break;
    case 3:
        ClipboardIndicatorRegistry::read(bytes, nowhere);
        break;
    }
    return 0;
}
