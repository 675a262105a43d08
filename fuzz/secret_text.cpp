// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any copied text offered to the secret recognition, and the masked form of
// what it catches.
#include "FuzzInput.h"
#include "text/SecretText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzInput::text(data, size);
    const auto kind = SecretText::recognize(text);
    if (!kind)
        return 0;
    // A caught text is shown by its kind, never as itself.
    const QString shown = SecretText::masked(*kind, text);
    if (!shown.startsWith(SecretText::label(*kind)) || (text.size() > 8 && shown.contains(text)))
        std::abort();
    return 0;
}
