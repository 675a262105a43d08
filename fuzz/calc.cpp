// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any copied text offered to the calculator.
#include "text/Calc.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Calc::evaluate(FuzzInput::text(data, size));
    return 0;
}
