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

// The input is a list of entries: one byte picks the type, one byte the
// length of the data that follows (the rest of the input for the last).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QMimeData drop;
    size_t at = 0;
    while (at + 2 <= size) {
        const QString& type = types[data[at] % types.size()];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        const bool last = at + 2 + length >= size || data[at + 1] == 0xff;
        const size_t taken = last ? size - at - 2 : length;
        drop.setData(type, FuzzInput::bytes(data + at + 2, taken));
        at += 2 + taken;
    }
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
