// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Shadow.h"
#include "CaseName.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct ShadowCase
{
    const char* name;
    NotchShape shape;
};

class ShadowSizes : public testing::TestWithParam<ShadowCase>
{
};

// The largest difference in alpha between the shadow drawn and `expected`.
int worstDifference(Shadow& shadow, const NotchShape& shape, const QImage& expected)
{
    const double pad = NotchShape::shadowBlur;
    QImage drawn(expected.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    shadow.paint(painter, shape, QRectF(QPointF(pad, pad - NotchShape::shadowOffset), shape.size));
    painter.end();
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            worst = std::max(
                worst, std::abs(qAlpha(drawn.pixel(x, y)) - int(expected.constScanLine(y)[x])));
    }
    return worst;
}

// The stretched shadow is the one the whole shape blurred would give, for
// the open shape, shapes on the way and shapes too small to shorten; drawn
// again, from what the first drawing kept, it is the same.
TEST_P(ShadowSizes, MatchTheWholeShapeBlurred)
{
    NotchShape shape = GetParam().shape;
    shape.shadow = 1;
    const QImage expected = Shadow::blurred(shape, shape.size.toSize());
    Shadow shadow;
    EXPECT_LE(worstDifference(shadow, shape, expected), 2);
    EXPECT_LE(worstDifference(shadow, shape, expected), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Shadow, ShadowSizes,
    testing::Values(ShadowCase{"Open", {14, 32, QSizeF(720, 440), 0.55}},
                    ShadowCase{"OnTheWay", {10.5, 23.25, QSizeF(512.4, 301.7), 0.3}},
                    ShadowCase{"Wide", {7, 14, QSizeF(470, 26), 0.1}},
                    ShadowCase{"TooSmallToShorten", {7, 10, QSizeF(60, 24), 0.2}}),
    CaseName());

} // namespace
