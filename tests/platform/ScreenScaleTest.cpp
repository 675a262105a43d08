// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ScreenScale.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

// A 1920 x 1080 screen at ratio 1 and, to its right, a 3840 x 2160 one at
// ratio 2 (1920 x 1080 logical): Qt puts the second at logical x 1920.
const QList<ScreenScale> mixed = {
    {QPointF(0, 0), QSizeF(1920, 1080), 1},
    {QPointF(1920, 0), QSizeF(3840, 2160), 2},
};

struct PointerCase
{
    const char* name;
    QList<ScreenScale> screens;
    QPointF native;
    QPointF logical;
};

class ScreenScalePointer : public ::testing::TestWithParam<PointerCase>
{
};

TEST_P(ScreenScalePointer, UsesTheRatioOfTheScreenUnderIt)
{
    EXPECT_EQ(toLogical(GetParam().native, GetParam().screens), GetParam().logical);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenScalePointer,
    ::testing::Values(PointerCase{"PlainScreen", mixed, QPointF(960, 10), QPointF(960, 10)},
                      // The top centre of the scaled screen: where its notch zone is.
                      PointerCase{"ScaledScreenTopCentre", mixed, QPointF(1920 + 1920, 20),
                                  QPointF(1920 + 960, 10)},
                      PointerCase{"ScaledScreenFarCorner", mixed, QPointF(5759, 2159),
                                  QPointF(1920 + 1919.5, 1079.5)},
                      PointerCase{"EdgeBelongsToTheRightScreen", mixed, QPointF(1920, 0),
                                  QPointF(1920, 0)},
                      PointerCase{"ScaledScreenOnTheLeft",
                                  {{QPointF(0, 0), QSizeF(2880, 1800), 2},
                                   {QPointF(2880, 0), QSizeF(1920, 1080), 1}},
                                  QPointF(2880 + 100, 50),
                                  QPointF(2980, 50)},
                      PointerCase{"OnNoScreen", mixed, QPointF(-10, -10), QPointF(-10, -10)},
                      PointerCase{"NoScreens", {}, QPointF(7, 8), QPointF(7, 8)}),
    CaseName());

} // namespace
