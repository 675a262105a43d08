// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as the program would receive them.
namespace FuzzInput {

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Clipboard text arrives as UTF-8 and is decoded by Qt, invalid bytes included.
inline QString text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input read as a list of entries: one byte picks what the entry is, one
// byte gives the length of the data that follows (the rest of the input for
// the last entry, or when the length byte is 0xff).
template <typename Take> void forEachEntry(const uint8_t* data, size_t size, Take take)
{
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        const bool last = at + 2 + length >= size || data[at + 1] == 0xff;
        const size_t taken = last ? size - at - 2 : length;
        take(data[at], bytes(data + at + 2, taken));
        at += 2 + taken;
    }
}

} // namespace FuzzInput
