// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WindowInput.h"
#include "platform/x11/XcbAtoms.h"

#include <vector>

#include <xcb/xcb.h>

// The panel window's input, desktop and colormap on an X server, through
// Qt's own connection.
class X11WindowInput final : public WindowInput
{
public:
    explicit X11WindowInput(xcb_connection_t* connection);

    bool setInputShape(QWindow* window, const QRegion& shape) override;
    void setPassesPointerThrough(QWindow* window, bool through) override;
    void keepOnAllDesktops(QWindow* window) override;
    void useScreenColormap(QWindow* window) override;
    bool compositorRunning() const override;
    bool onCurrentDesktop(QWindow* window) const override;
    bool holdsKeyboard(QWindow* window) const override;

private:
    xcb_connection_t* m_connection;
    mutable XcbAtoms m_atoms;
    std::vector<xcb_rectangle_t> m_rectangles; // kept between frames: no allocation per frame
};
