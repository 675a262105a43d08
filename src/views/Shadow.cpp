// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Shadow.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

constexpr int pad = int(NotchShape::shadowBlur);
constexpr int passes = 3;
constexpr int radius = pad / passes;
// How far a blurred pixel reaches: a middle longer than twice that has a
// row or column nothing but the straight edge reaches.
constexpr int reach = passes * radius;

// The length of the short copy along one side: the corners' own extent at
// both ends and a straight stretch the blur cannot see across.
int shortLength(int length, double corners)
{
    return std::min(length, int(std::ceil(corners)) + 2 * reach + 1);
}

// Source and target spans along one side of the blurred images: the first
// part as it is, the middle line of the straight stretch drawn over what the
// full length adds, the last part as it is.
struct Spans
{
    int first;   // length of the first part (the middle line's index)
    int stretch; // how long the middle line becomes
    int last;    // length of the last part
};

// `start` and `end`: how far the corners reach in from either end.
Spans spans(int shortLength, int fullLength, double start, double end)
{
    const int middle = pad + int(start + (shortLength - start - end) / 2);
    const int image = shortLength + 2 * pad;
    return {middle, fullLength - shortLength + 1, image - middle - 1};
}

} // namespace

QImage Shadow::blurred(const NotchShape& shape, QSize size)
{
    // A few box blurs of the filled shape approach a gaussian blur.
    QImage image(size + QSize(2 * pad, 2 * pad), QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape.path(QRectF(QPointF(pad, pad), QSizeF(size))), Qt::black);
    }
    for (int pass = 0; pass < passes; ++pass)
        boxBlur(image, radius);
    return image;
}

void Shadow::paint(QPainter& painter, const NotchShape& shape, const QRectF& rect)
{
    if (shape.shadow <= 0)
        return;
    const QSize full = shape.size.toSize();
    const Key key{shape.top, shape.bottom,
                  QSize(shortLength(full.width(), 2 * (shape.top + shape.bottom)),
                        shortLength(full.height(), shape.top + shape.bottom))};
    if (!(key == m_key) || m_image.isNull()) {
        m_image = blurred(shape, key.size);
        m_key = key;
    }
    const double sides = shape.top + shape.bottom;
    const Spans across = spans(key.size.width(), full.width(), sides, sides);
    const Spans down = spans(key.size.height(), full.height(), shape.top, shape.bottom);
    const int sourceX[] = {0, across.first, across.first + 1};
    const int sourceW[] = {across.first, 1, across.last};
    const int targetX[] = {0, across.first, across.first + across.stretch};
    const int targetW[] = {across.first, across.stretch, across.last};
    const int sourceY[] = {0, down.first, down.first + 1};
    const int sourceH[] = {down.first, 1, down.last};
    const int targetY[] = {0, down.first, down.first + down.stretch};
    const int targetH[] = {down.first, down.stretch, down.last};

    painter.save();
    painter.setOpacity(shape.shadow);
    painter.translate(rect.topLeft() + QPointF(-pad, NotchShape::shadowOffset - pad));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (targetW[column] <= 0 || targetH[row] <= 0 || sourceW[column] <= 0 ||
                sourceH[row] <= 0)
                continue;
            painter.drawImage(QRect(targetX[column], targetY[row], targetW[column], targetH[row]),
                              m_image,
                              QRect(sourceX[column], sourceY[row], sourceW[column], sourceH[row]));
        }
    }
    painter.restore();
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
