// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QRectF>

struct ViewContext;
class QPainter;

// The square icon of a clip at any size: its picture, its file's icon, its
// colour, its smart kind's glyph, or the icon of the application it came from.
namespace ItemIcon {

void paint(QPainter& painter, const QRectF& square, const ClipItem& item,
           const ViewContext& context);

} // namespace ItemIcon
