// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/Placement.h"
#include "CaseName.h"
#include "FakePlatform.h"

#include <gtest/gtest.h>

namespace {

// Checks where the notch goes: its size against the screen it sits on, the frame of its window,
// and which screen is chosen for it or found under the mouse. The sizes run as a table through one
// parameterised test; the rest are plain tests on made-up screens.
struct SizeCase
{
    const char* name;
    ScreenInfo screen;
    QSizeF size;
};

class NotchSize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(NotchSize, OfTheScreen)
{
    EXPECT_EQ(Placement::notchSize(GetParam().screen), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotchSize,
                         ::testing::Values(SizeCase{"TopPanel", notchedScreen(), QSizeF(190, 32)},
                                           SizeCase{"MenuBar", plainScreen(0, 25), QSizeF(190, 25)},
                                           SizeCase{"HiddenMenuBar", plainScreen(0, 0),
                                                    QSizeF(190, 24)}),
                         CaseName());

TEST(Placement, WindowSitsAtTheTopCentre)
{
    // The left edge is 1512 + (1920 - 810) / 2 = 1512 + 555 = 2067. The top stays at 0, so the
    // inset of 25 does not push the window down.
    EXPECT_EQ(Placement::windowFrame(plainScreen(1512, 25)), QRectF(2067, 0, 810, 500));
}

TEST(Placement, ChoosesScreens)
{
    FakeScreens screens;
    EXPECT_FALSE(Placement::notchScreen(screens));
    screens.list = {plainScreen(0, 25), notchedScreen()};
    screens.list[1].frame.moveLeft(1920);
    EXPECT_EQ(Placement::notchScreen(screens)->topInset, 32);
    screens.mouse = QPointF(1920 + 10, 10);
    EXPECT_EQ(Placement::screenUnderMouse(screens)->frame.left(), 1920);
    screens.mouse = QPointF(-50, -50); // off every screen: the main one
    EXPECT_EQ(Placement::screenUnderMouse(screens)->frame.left(), 0);
    // ...unless the platform, seeing no pointer, knows where the user works.
    screens.inUse = screens.list[1];
    EXPECT_EQ(Placement::screenUnderMouse(screens)->frame.left(), 1920);
    screens.mouse = QPointF(10, 10);
    EXPECT_EQ(Placement::screenUnderMouse(screens)->frame.left(), 0) << "the pointer decides";
}

} // namespace
