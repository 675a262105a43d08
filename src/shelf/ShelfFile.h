// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shelf/ShelfItem.h"

#include <QByteArray>
#include <QList>

// The byte form of "shelf.json": a compact JSON array, newest first.
namespace ShelfFile {

QByteArray encode(const QList<ShelfItem>& items);
// All or nothing: absent when any entry is malformed.
std::optional<QList<ShelfItem>> decode(const QByteArray& bytes);

} // namespace ShelfFile
