// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <optional>

// Reads what Qt 5 programs wrote with QDataStream, trusting no length in
// it: a count or size larger than the bytes left fails the read instead of
// reserving memory for it.
class QtStream
{
public:
    explicit QtStream(const QByteArray& bytes);

    std::optional<qint32> int32();
    std::optional<quint32> uint32();
    std::optional<bool> boolean();
    // Null and empty alike come back empty.
    std::optional<QByteArray> bytes();
    // `size` bytes with no length before them.
    std::optional<QByteArray> raw(qsizetype size);
    std::optional<QString> string();
    // A count of items that each take at least `leastBytes`.
    std::optional<qint32> count(qint64 leastBytes);
    bool atEnd() const { return m_stream.atEnd(); }
    qint64 left() const;

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};
