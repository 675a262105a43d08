// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/QtStream.h"

#include <QIODevice>

// Reads big-endian Qt 5 data from its own copy of the bytes, which has to be declared before the
// stream that reads it. The readers check the bytes left before taking a value, and the sized ones
// build on uint32() and raw(). An empty optional means the data ran out or made no sense. Nothing
// is rewound then: a length may already be consumed, so callers must give up on the stream.
QtStream::QtStream(const QByteArray& bytes) : m_bytes(bytes), m_stream(m_bytes)
{
    m_stream.setVersion(QDataStream::Qt_5_15);
}

qint64 QtStream::left() const
{
    return m_stream.device()->bytesAvailable();
}

std::optional<qint32> QtStream::int32()
{
    if (left() < 4)
        return std::nullopt;
    qint32 value = 0;
    m_stream >> value;
    return value;
}

std::optional<quint32> QtStream::uint32()
{
    if (left() < 4)
        return std::nullopt;
    quint32 value = 0;
    m_stream >> value;
    return value;
}

std::optional<bool> QtStream::boolean()
{
    if (left() < 1)
        return std::nullopt;
    qint8 value = 0;
    m_stream >> value;
    return value != 0;
}

std::optional<QByteArray> QtStream::bytes()
{
    const auto size = uint32();
    if (!size)
        return std::nullopt;
    // This length marks a null array, which is a successful read and not a failure.
    if (*size == 0xffffffff)
        return QByteArray();
    return raw(qsizetype(*size));
}

std::optional<QByteArray> QtStream::raw(qsizetype size)
{
    if (size < 0 || size > left())
        return std::nullopt;
    QByteArray data(size, Qt::Uninitialized);
    m_stream.readRawData(data.data(), int(size));
    return data;
}

std::optional<QString> QtStream::string()
{
    const auto size = uint32();
    if (!size)
        return std::nullopt;
    if (*size == 0xffffffff)
        return QString();
    // The size is in bytes at two per character, so an odd one is damage.
    const auto data = *size % 2 == 0 ? raw(qsizetype(*size)) : std::nullopt;
    if (!data)
        return std::nullopt;
    // UTF-16, big-endian.
    QString text(qsizetype(*size / 2), Qt::Uninitialized);
    // The bytes 0x00 0x41 become 0x0041, "A".
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t((uchar(data->at(2 * i)) << 8) | uchar(data->at(2 * i + 1))));
    return text;
}

std::optional<qint32> QtStream::count(qint64 leastBytes)
{
    const auto value = int32();
    // Multiplied in 64 bits: 1000 items of 8 bytes need 8000 bytes left.
    if (!value || *value < 0 || qint64(*value) * leastBytes > left())
        return std::nullopt;
    return value;
}
