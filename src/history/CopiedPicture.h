// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QByteArray>
#include <optional>

// The limits every recorded picture meets, copied or imported, and its PNG
// form, which the history keeps.
namespace CopiedPicture {

// PNG files of this size or more are not recorded.
constexpr qsizetype byteLimit = 40'000'000;

struct Prepared
{
    QByteArray png;
    PixelSize size;
};

// Whether the picture is refused before decoding it: a huge picture costs
// memory to decode, not just to store. Warns with `what` ("a copied picture").
bool refusedUndecoded(const QByteArray& bytes, bool isPng, const char* what);
// Decodes the bytes (slow for a large picture: off the main thread where it
// matters) and gives the PNG to keep; absent when they are no picture or too
// large a one.
std::optional<Prepared> prepare(const QByteArray& bytes, bool isPng);

} // namespace CopiedPicture
