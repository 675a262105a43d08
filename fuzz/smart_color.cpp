// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any copied text offered to the colour reader, and the colour shown back.
#include "FuzzInput.h"
#include "text/SmartColor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto color = SmartColor::parse(FuzzInput::text(data, size));
    if (!color)
        return 0;
    // Every form shown for a colour must read back as a colour.
    for (const QString& form : {color->hex(), color->rgb(), color->hsl()}) {
        if (!SmartColor::parse(form))
            std::abort();
    }
    return 0;
}
