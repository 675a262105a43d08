// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/Placement.h"

namespace Placement {

std::optional<ScreenInfo> notchScreen(const ScreenEnvironment& environment)
{
    for (const ScreenInfo& screen : environment.screens()) {
        if (screen.topInset > 0)
            return screen;
    }
    return environment.mainScreen();
}

std::optional<ScreenInfo> screenUnderMouse(const ScreenEnvironment& environment)
{
    const QPointF mouse = environment.pointer().location;
    for (const ScreenInfo& screen : environment.screens()) {
        // Half-open like the platform's rectangle test: the right and bottom edges belong outside.
        if (mouse.x() >= screen.frame.left() && mouse.x() < screen.frame.right() &&
            mouse.y() >= screen.frame.top() && mouse.y() < screen.frame.bottom())
            return screen;
    }
    if (const auto inUse = environment.screenInUse())
        return inUse;
    return environment.mainScreen();
}

QSizeF notchSize(const ScreenInfo& screen)
{
    // The top panel's height: from the screen's top to where the usable area begins.
    return {190, std::max(24.0, screen.visibleFrame.top() - screen.frame.top())};
}

QRectF windowFrame(const ScreenInfo& screen)
{
    return {screen.frame.center().x() - windowSize.width() / 2, screen.frame.top(),
            windowSize.width(), windowSize.height()};
}

std::optional<QRectF> hoverZone(const ScreenInfo& screen)
{
    if (screen.topInset <= 0)
        return std::nullopt;
    const QSizeF notch = notchSize(screen);
    return QRectF(screen.frame.center().x() - notch.width() / 2 - 8, screen.frame.top(),
                  notch.width() + 16, notch.height() + 2);
}

} // namespace Placement
