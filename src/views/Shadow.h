// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/NotchShape.h"

#include <QImage>

class QPainter;

// The open panel's drop shadow: the blurred shape, made once per size.
class Shadow final
{
public:
    // Draws the shadow of `shape` hanging at `rect`, at the shape's opacity.
    void paint(QPainter& painter, const NotchShape& shape, const QRectF& rect);

private:
    const QImage& image(const NotchShape& shape);
    static void boxBlur(QImage& image, int radius);

    QImage m_image;
    QSize m_size;
};
