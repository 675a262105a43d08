// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <functional>

// The one panel window, as the controller drives it. Hiding is opacity 0
// with the mouse passing through; the window is never closed.
class PanelWindow
{
public:
    virtual ~PanelWindow() = default;
    virtual void setFrame(const QRectF& frame) = 0;
    virtual double opacity() const = 0;
    virtual void setOpacity(double opacity) = 0;
    virtual void setIgnoresMouse(bool ignores) = 0;
    // Whether the window may take keyboard focus at all.
    virtual void setFocusable(bool allow) = 0;
    virtual bool isActive() const = 0;
    // Takes keyboard focus, remembering the window that had it.
    virtual void activate() = 0;
    // Gives keyboard focus back to the window that had it before;
    // `keyboardBack` runs once keys no longer reach this window (at once
    // when they did not).
    virtual void deactivate(std::function<void()> keyboardBack) = 0;
    // Raises the window without taking focus.
    virtual void raiseWindow() = 0;
};
