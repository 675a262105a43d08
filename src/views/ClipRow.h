// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QDateTime>
#include <QRectF>

struct ViewContext;
class QPainter;

// One row of the history list: icon, title and meta lines, pin mark and the
// quick-pick badge of the first nine rows.
namespace ClipRow {

inline constexpr double height = 44;
inline constexpr double spacing = 2;
inline constexpr double inset = 8;

// Paints the row into `rect` (the full list width; the row insets itself).
// `keycap` is the row's quick-pick key, if it has one.
void paint(QPainter& painter, const QRectF& rect, const ClipItem& item, const QString& keycap,
           bool selected, const ViewContext& context);

} // namespace ClipRow
