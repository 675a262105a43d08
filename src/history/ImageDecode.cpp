// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ImageDecode.h"

#include <QBuffer>
#include <QImageReader>
#include <mutex>

namespace {

// Qt's limit is one setting for the whole process: reads running at the same
// time share one raise, and the setting goes back when the last one ends.
class LimitRaise
{
public:
    explicit LimitRaise(int megabytes)
    {
        std::lock_guard guard(lock);
        if (active++ == 0) {
            saved = QImageReader::allocationLimit();
            raisedTo = saved;
        }
        if (saved > 0 && megabytes > raisedTo) {
            QImageReader::setAllocationLimit(megabytes);
            raisedTo = megabytes;
        }
    }
    ~LimitRaise()
    {
        std::lock_guard guard(lock);
        if (--active == 0 && raisedTo != saved)
            QImageReader::setAllocationLimit(saved);
    }
    LimitRaise(const LimitRaise&) = delete;
    LimitRaise& operator=(const LimitRaise&) = delete;

private:
    static inline std::mutex lock;
    static inline int active = 0;
    static inline int saved = 0;
    static inline int raisedTo = 0;
};

QImage readWithRaise(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return reader.read(); // no size in the header: Qt's own limit decides
    // The widest pixels Qt decodes to are 64 bits (16-bit PNG).
    const qint64 bytes = qint64(size.width()) * size.height() * 8;
    if (bytes > ImageDecode::maxDecodedBytes)
        return {};
    const LimitRaise raise(int(bytes / (1024 * 1024)) + 1);
    return reader.read();
}

} // namespace

namespace ImageDecode {

QImage fromData(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return readWithRaise(reader);
}

QImage fromFile(const QString& path)
{
    QImageReader reader(path);
    return readWithRaise(reader);
}

QImage read(QImageReader& reader)
{
    return readWithRaise(reader);
}

QSize headerSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

} // namespace ImageDecode
