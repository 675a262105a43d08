// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/NotchShape.h"

#include <QImage>

class QPainter;

// The open panel's drop shadow: the blurred shape. Only the corners differ
// from one size to the next, so a short copy of the shape (its straight
// middle just long enough for the blur) is blurred, and its middle row and
// column are stretched to the full size.
class Shadow final
{
public:
    // Draws the shadow of `shape` hanging at `rect`, at the shape's opacity.
    void paint(QPainter& painter, const NotchShape& shape, const QRectF& rect);

    // The shape of `size` filled and blurred, with the blur's margin all
    // round: what `paint` draws, made the slow way.
    static QImage blurred(const NotchShape& shape, QSize size);

private:
    struct Key
    {
        double top = 0;
        double bottom = 0;
        QSize size;
        friend bool operator==(const Key&, const Key&) = default;
    };
    static void boxBlur(QImage& image, int radius);

    QImage m_image; // the short copy, blurred
    Key m_key;
};
