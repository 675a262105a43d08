// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shelf/ShelfItem.h"

#include <QRectF>
#include <QStringList>

class QPainter;
class ShelfStore;

// One tile of the shelf grid, painted: the thumbnail over a two-line caption
// on a rounded background that brightens when selected.
namespace ShelfTile {

constexpr double width = 100;
constexpr double height = 104;
constexpr double thumbSize = 58;

// The caption as shown: the item's name, or the note that its file is gone.
QString captionText(const ShelfItem& item, bool exists);
// The caption broken into its lines, cut in the middle when too long.
QStringList captionLines(const QString& text);

void paint(QPainter& painter, const QRectF& tile, const ShelfItem& item, const ShelfStore& shelf,
           bool selected, bool exists, const QStringList& caption);
// The remove button of the selected tile, over its top trailing corner.
QRectF removeButton(const QRectF& tile);
void paintRemoveButton(QPainter& painter, const QRectF& tile);

} // namespace ShelfTile
