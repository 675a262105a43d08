// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

// How one screen maps device pixels (the X server's) to Qt's logical
// coordinates. Qt keeps each screen's top-left corner at its device-pixel
// position and scales only from there, by the screen's own ratio.
struct ScreenScale
{
    QPointF origin;   // the same in both coordinate systems
    QSizeF native;    // the size in device pixels
    double ratio = 1; // device pixels per logical pixel on this screen

    friend bool operator==(const ScreenScale&, const ScreenScale&) = default;
};

// A position in device pixels, in logical coordinates by the ratio of the
// screen it is on (the first screen's when it is on none).
QPointF toLogical(QPointF native, const QList<ScreenScale>& screens);
