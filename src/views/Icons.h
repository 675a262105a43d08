// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The named glyphs of the panel, drawn tinted. Names map to the bundled
// Phosphor icons through assets/icons.tsv; an unknown or missing name draws
// nothing and is reported once on stderr.
namespace Icons {

// Draws the glyph `name` centred in `box`, `size` logical pixels tall.
void draw(QPainter& painter, const QString& name, const QRectF& box, double size,
          const QColor& color);
bool exists(const QString& name);

} // namespace Icons
