// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/KlipperDatabase.h"

#include "base/Lang.h"

#include <sqlite3.h>

namespace KlipperDatabase {

ImportRead read(const QString& path)
{
    Q_UNUSED(path);
    return ImportRefusal{L("нет", "no")};
}

} // namespace KlipperDatabase
