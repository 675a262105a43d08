// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWindow;

// What the panel window needs from the display server beyond what Qt gives:
// pointer pass-through, a place on every desktop, and whether a compositor
// blends it.
class WindowInput
{
public:
    virtual ~WindowInput() = default;

    // Whether pointer events pass through a window to whatever lies below
    // it. Set on the server directly, so that a later change of the window's
    // visible shape cannot bring the window's input back.
    virtual void setPassesPointerThrough(QWindow* window, bool through) = 0;
    // Asks the window manager to show a mapped window on every desktop and
    // to leave it out of taskbars and pagers.
    virtual void keepOnAllDesktops(QWindow* window) = 0;
    // Gives a window of the screen's own visual the screen's default
    // colormap instead of one of its own. Screen captures that walk
    // colormaps (xwd, import) read a window with a private colormap as its
    // whole rectangle, ignoring its shape, and would show the panel as a
    // black box.
    virtual void useScreenColormap(QWindow* window) = 0;
    // Whether a compositing manager blends translucent windows.
    virtual bool compositorRunning() const = 0;
    // Whether the window belongs to the desktop being shown (true on
    // displays without desktops, and for windows kept on all of them).
    virtual bool onCurrentDesktop(QWindow* window) const = 0;
};
