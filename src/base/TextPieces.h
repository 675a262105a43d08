// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <algorithm>

// Walks a text in pieces of at most `size` UTF-16 units (size > 1) without
// ever ending a piece between the two halves of a surrogate pair, so each
// piece converts to UTF-8 exactly as it would inside the whole text. For
// work on huge texts that should not make a whole converted copy.
template <typename Take> void forEachTextPiece(QStringView text, qsizetype size, Take take)
{
    while (!text.isEmpty()) {
        qsizetype length = std::min(size, text.size());
        if (length < text.size() && text[length - 1].isHighSurrogate())
            --length;
        take(text.first(length));
        text = text.sliced(length);
    }
}
