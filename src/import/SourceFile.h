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
// A file the source keeps beside its history (a picture, a large item),
// only from inside `folder`: a bare name, no link. Empty when absent,
// unreadable or larger than a picture may be, which counts it as unreadable.
QByteArray fileIn(const QString& folder, const QString& name);

} // namespace SourceFile
