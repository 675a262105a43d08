// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any copied text recognised and coloured as code.
#include "FuzzInput.h"
#include "text/Code.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzInput::text(data, size);
    Code::looksLikeCode(QStringView(text).trimmed());
    const Code::Highlighted result = Code::highlight(text);
    // The spans cover the text in order, without gaps or overlaps.
    qsizetype at = 0;
    for (const Code::Span& span : result.spans) {
        if (span.start != at || span.length <= 0)
            std::abort();
        at += span.length;
    }
    if (at != result.text.size())
        std::abort();
    return 0;
}
