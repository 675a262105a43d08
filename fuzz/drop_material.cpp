// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever MIME data another application drags onto the notch.
#include "FuzzInput.h"
#include "shelf/DropMaterial.h"

#include <QMimeData>
#include <array>

namespace {

// Types a drag may carry: those the shelf looks for, near misses and others.
const std::array<QString, 12> types = {QStringLiteral("text/uri-list"),
                                       QStringLiteral("text/x-moz-url"),
                                       QStringLiteral("image/png"),
                                       QStringLiteral("image/jpeg"),
                                       QStringLiteral("image/gif"),
                                       QStringLiteral("image/svg+xml"),
                                       QStringLiteral("image/x-unknown"),
                                       QStringLiteral("text/plain"),
                                       QStringLiteral("text/plain;charset=utf-8"),
                                       QStringLiteral("text/html"),
                                       QStringLiteral("application/x-qt-image"),
                                       QStringLiteral("x-special/gnome-copied-files")};

} // namespace

// The input is a list of entries, each a type and its data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QMimeData drop;
    FuzzInput::forEachEntry(data, size, [&](uint8_t pick, const QByteArray& bytes) {
        drop.setData(types[pick % types.size()], bytes);
    });
    for (const DropMaterial::Thing& thing : DropMaterial::split(drop)) {
        if (const auto* url = std::get_if<QUrl>(&thing)) {
            // What accepting it asks of the URL.
            if (url->isLocalFile())
                url->toLocalFile();
            else
                url->toString(QUrl::FullyEncoded);
        }
    }
    return 0;
}
