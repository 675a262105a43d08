// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Shadow.h"

#include <QPainter>
#include <algorithm>
#include <vector>

void Shadow::paint(QPainter& painter, const NotchShape& shape, const QRectF& rect)
{
    if (shape.shadow <= 0)
        return;
    painter.save();
    painter.setOpacity(shape.shadow);
    const double pad = NotchShape::shadowBlur;
    painter.drawImage(rect.topLeft() + QPointF(-pad, NotchShape::shadowOffset - pad), image(shape));
    painter.restore();
}

const QImage& Shadow::image(const NotchShape& shape)
{
    // A few box blurs of the filled shape approach a gaussian blur.
    const QSize key = shape.size.toSize();
    if (m_size == key && !m_image.isNull())
        return m_image;
    const int pad = int(NotchShape::shadowBlur);
    QImage image(key + QSize(2 * pad, 2 * pad), QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape.path(QRectF(QPointF(pad, pad), shape.size)), Qt::black);
    }
    for (int pass = 0; pass < 3; ++pass)
        boxBlur(image, pad / 3);
    m_image = image;
    m_size = key;
    return m_image;
}

void Shadow::boxBlur(QImage& image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<uchar> line(size_t(std::max(w, h)));
    const auto blurLine = [&](uchar* first, int count, qsizetype stride) {
        for (int i = 0; i < count; ++i)
            line[size_t(i)] = first[i * stride];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[size_t(std::clamp(i, 0, count - 1))];
        for (int i = 0; i < count; ++i) {
            first[i * stride] = uchar(sum / (2 * radius + 1));
            sum += line[size_t(std::min(i + radius + 1, count - 1))] -
                   line[size_t(std::max(i - radius, 0))];
        }
    };
    for (int y = 0; y < h; ++y)
        blurLine(image.scanLine(y), w, 1);
    for (int x = 0; x < w; ++x)
        blurLine(image.bits() + x, h, image.bytesPerLine());
}
