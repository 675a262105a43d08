// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// shelf.json as a damaged or hand-edited file may hold it.
#include "FuzzInput.h"
#include "shelf/ShelfFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto items = ShelfFile::decode(FuzzInput::bytes(data, size));
    if (!items)
        return 0;
    // What was read must come back the same through a save.
    const QByteArray saved = ShelfFile::encode(*items);
    const auto again = ShelfFile::decode(saved);
    if (!again || ShelfFile::encode(*again) != saved)
        std::abort();
    return 0;
}
