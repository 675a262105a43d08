// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text a recognised picture may hold, searched for links.
#include "FuzzInput.h"
#include "history/OcrLinks.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (OCR::links(FuzzInput::text(data, size)).size() > 4)
        std::abort();
    return 0;
}
