// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole detection a copied text goes through: colour, e-mail, link with
// tracking removal, arithmetic, JSON and code.
#include "text/Smart.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (const auto smart = Smart::detect(FuzzInput::text(data, size)))
        smart->symbol();
    return 0;
}
