// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ScreenEnvironment.h"

#include <QSizeF>

// Where the panel goes. The rules are written for y growing downwards:
// a screen's top edge is frame.top().
namespace Placement {

inline constexpr QSizeF windowSize{810, 500};

// The first screen with a notch, else the main screen.
std::optional<ScreenInfo> notchScreen(const ScreenEnvironment& environment);
// The first screen containing the pointer, else the main screen.
std::optional<ScreenInfo> screenUnderMouse(const ScreenEnvironment& environment);
QSizeF notchSize(const ScreenInfo& screen);
// 810 x 500, centred, its top edge on the screen's top edge.
QRectF windowFrame(const ScreenInfo& screen);
// Where a resting pointer opens the panel: the notch and 8 points beside
// it, 2 below it; only screens with a notch have one.
std::optional<QRectF> hoverZone(const ScreenInfo& screen);

} // namespace Placement
