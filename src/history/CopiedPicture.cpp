// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/CopiedPicture.h"

#include "history/ImageDecode.h"

#include <QBuffer>
#include <QImage>

namespace CopiedPicture {

namespace {

std::optional<QByteArray> encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace

bool refusedUndecoded(const QByteArray& bytes, bool isPng, const char* what)
{
    // Only a PNG is kept byte for byte, so only its size is final here; other formats are measured
    // in prepare() once re-encoded.
    if (isPng && bytes.size() >= byteLimit)
        return true;
    const QSize size = ImageDecode::headerSize(bytes);
    // Widened before multiplying: 50,000 x 50,000 is 2.5 billion, past a 32-bit int. A header that
    // gives no valid size is not refused here, which leaves the verdict to the decoding in
    // prepare().
    if (size.isValid() && qint64(size.width()) * size.height() > ImageDecode::maxRecordedPixels) {
        qWarning("kestrova: %s of %d x %d pixels was not recorded: over %lld megapixels", what,
                 size.width(), size.height(), ImageDecode::maxRecordedPixels / 1000000);
        return true;
    }
    return false;
}

std::optional<Prepared> prepare(const QByteArray& bytes, bool isPng)
{
    const QImage image = ImageDecode::fromData(bytes);
    if (image.isNull())
        return std::nullopt;
    auto png = isPng ? std::optional(bytes) : encodePng(image);
    // Checked after encoding too, since a small JPEG can grow past the limit as PNG; exactly
    // 40,000,000 bytes is already too large.
    if (!png || png->size() >= byteLimit)
        return std::nullopt;
    return Prepared{std::move(*png), PixelSize{double(image.width()), double(image.height())}};
}

} // namespace CopiedPicture
