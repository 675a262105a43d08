// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import/ImportedHistory.h"

#include <QByteArray>
#include <QString>

// Reading another program's files: only ever read, never written, and never
// more than a history could sensibly hold.
namespace SourceFile {

// Larger source files are refused rather than read into memory.
constexpr qint64 byteLimit = qint64(1) << 30;

std::variant<QByteArray, ImportRefusal> read(const QString& path, qint64 limit = byteLimit);
// A picture the source keeps in a file of its own, only from inside
// `folder` (no name leads out of it); empty when absent or unreadable, which
// counts it as an unreadable picture.
QByteArray pictureIn(const QString& folder, const QString& name);

} // namespace SourceFile
