// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/KlipperHistory.h"

#include "base/Lang.h"

#include "import/KlipperDatabase.h"
#include "import/QtStream.h"
#include <QCoreApplication>

#include <QUrl>
#include <QtEndian>
#include <zlib.h>

namespace KlipperHistory {

namespace {

ImportRefusal damaged()
{
    return {QCoreApplication::translate("KlipperHistory",
                                        "this is not a Klipper history (or it is damaged)")};
}

// A PNG is its chunks up to IEND; Qt writes a picture into a stream with
// no length before it.
std::optional<QByteArray> pngAt(QtStream& stream)
{
    QByteArray png;
    const auto signature = stream.raw(8);
    if (!signature || *signature != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return std::nullopt;
    png += *signature;
    for (;;) {
        const auto length = stream.uint32();
        const auto type = stream.raw(4);
        // After the type come the chunk's data and a 4-byte checksum: a length of 13 needs 17 more
        // bytes. The sum is made in 64 bits so that a huge length cannot wrap, and having passed
        // this test `rest` always holds a value.
        if (!length || !type || qint64(*length) + 4 > stream.left())
            return std::nullopt;
        const auto rest = stream.raw(qsizetype(*length) + 4);
        // Reading the length consumed it, so its four big-endian bytes are written back to keep
        // the PNG whole.
        png += QByteArray(4, '\0');
        qToBigEndian(*length, png.data() + png.size() - 4);
        png += *type + *rest;
        // Stopping here leaves the stream at the start of the next item.
        if (*type == "IEND")
            return png;
    }
}

// One item: its type's name, then its data.
std::optional<std::optional<ImportedEntry>> readItem(QtStream& stream)
{
    // The outer optional is empty when the data is damaged, which ends the import; the inner one
    // is empty for a sound item with nothing to take, which readList counts as passed over.
    const auto type = stream.string();
    if (!type)
        return std::nullopt;
    ImportedEntry entry;
    if (*type == u"string") {
        const auto text = stream.string();
        if (!text)
            return std::nullopt;
        entry.text = *text;
        return std::optional(entry);
    }
    if (*type == u"url") {
        // Each URL has at least its own 4-byte length, so a count that could not fit in the bytes
        // left fails before the loop.
        const auto count = stream.count(4);
        if (!count)
            return std::nullopt;
        for (qint32 i = 0; i < *count; ++i) {
            const auto url = stream.bytes(); // encoded
            if (!url)
                return std::nullopt;
            // Other URLs are read and dropped. If no local path is left, the intake passes the
            // entry over.
            if (const QUrl parsed = QUrl::fromEncoded(*url); parsed.isLocalFile())
                entry.paths.append(parsed.toLocalFile());
        }
        // The metadata map and whether the files were cut.
        const auto pairs = stream.count(8);
        // A pair is two strings of at least 4 bytes each: 3 pairs need 24 bytes and take six
        // reads. The values are not used, but must be consumed to reach the next item.
        if (!pairs)
            return std::nullopt;
        for (qint32 i = 0; i < *pairs * 2; ++i) {
            if (!stream.string())
                return std::nullopt;
        }
        if (!stream.int32())
            return std::nullopt;
        entry.kind = ClipKind::files;
        return std::optional(entry);
    }
    if (*type == u"image") {
        const auto marker = stream.int32(); // 0: a null picture
        if (!marker)
            return std::nullopt;
        if (*marker == 0)
            return std::optional<ImportedEntry>();
        const auto png = pngAt(stream);
        if (!png)
            return std::nullopt;
        entry.kind = ClipKind::image;
        entry.picture = *png;
        return std::optional(entry);
    }
    // Items carry no overall length, so an unknown type cannot be skipped and the whole file is
    // refused.
    return std::nullopt;
}

ImportRead readList(const QByteArray& bytes)
{
    QtStream file(bytes);
    const auto crc = file.uint32();
    const auto data = file.bytes();
    // The file must be exactly a checksum and one byte array, with nothing after them. The
    // presence checks come first because the CRC dereferences both values.
    if (!crc || !data || !file.atEnd() ||
        ::crc32(0, reinterpret_cast<const Bytef*>(data->constData()), uInt(data->size())) != *crc)
        return damaged();
    QtStream stream(*data);
    // Klipper's version, as a C string.
    if (!stream.bytes())
        return damaged();
    ImportedHistory history;
    while (!stream.atEnd()) {
        const auto item = readItem(stream);
        if (!item)
            return damaged();
        // One star tests the inner optional, two reach the entry itself.
        if (*item)
            history.entries.append(std::move(**item));
        else
            ++history.passedOver;
    }
    return history;
}

} // namespace

ImportRead read(const QString& path, const QByteArray& bytes)
{
    // The explicit length of 16 takes in the signature's closing zero byte. The content decides
    // the format, not the file's name.
    if (bytes.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return KlipperDatabase::read(path);
    return readList(bytes);
}

} // namespace KlipperHistory
