// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QDateTime>
#include <QRectF>

class ClipStore;
class QPainter;

// One row of the history list: icon, title and meta lines, pin mark and the
// quick-pick badge of the first nine rows.
namespace ClipRow {

inline constexpr double height = 44;
inline constexpr double spacing = 2;
inline constexpr double inset = 8;

// The badge of row `index` ("Ctrl 1" to "Ctrl 9"); empty from the tenth row on.
QString badge(int index);
// Paints the row into `rect` (the full list width; the row insets itself).
void paint(QPainter& painter, const QRectF& rect, const ClipItem& item, int index, bool selected,
           const ClipStore& store, const QDateTime& now);

} // namespace ClipRow
