// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"
#include "history/ClipRecords.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <optional>

// The byte form of "history.json": a compact JSON array of entries, newest first.
namespace HistoryFile {

QByteArray encode(const QList<ClipItem>& items);
// The same bytes as encode(), written to `device` about a megabyte at a time:
// a history holding a huge text never has its whole encoding in memory.
// False when the device refused bytes.
bool writeRecords(QIODevice& device, const ClipRecords& items);
// Reads an open file whole, leaving room after it for the parser to read
// past the end, so decode() parses it where it lies.
QByteArray readPadded(QFile& file);
// All or nothing: absent when any entry is malformed.
std::optional<QList<ClipItem>> decode(const QByteArray& bytes);

} // namespace HistoryFile
