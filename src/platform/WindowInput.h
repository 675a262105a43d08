// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWindow>
#include <Qt>
#include <functional>

class QRegion;
class QScreen;

// What the panel window needs from the display server beyond what Qt gives:
// a place above every window, pointer pass-through, a place on every
// desktop, and whether a compositor blends it.
class WindowInput
{
public:
    virtual ~WindowInput() = default;

    // Whether every frame hands the display server a buffer of the whole
    // window (Wayland's shared memory), so that a smaller window draws for less.
    virtual bool framesCostTheWholeWindow() const { return false; }
    // Window flags a window placed on top must carry from its creation.
    virtual Qt::WindowFlags placedWindowFlags() const { return {}; }
    // Places a hidden window above every window at the top centre of
    // `screen`; `show` runs when it may be shown: at once where the window
    // places itself (X11), once the compositor has placed it elsewhere.
    virtual void placeOnTop(QWindow* window, QScreen* screen, std::function<void()> show)
    {
        (void)window;
        (void)screen;
        show();
    }
    // Before a window placed on top hides; a `show` still pending never runs.
    virtual void unplace(QWindow* window) { (void)window; }
    enum class Keyboard
    {
        none,    // never takes the keyboard
        onClick, // takes it when clicked, and lets it go to another window
        now,     // takes it now and keeps it
    };
    // How a window placed on top takes the keyboard, where the compositor
    // decides that; elsewhere the window's own focus flags and activation do.
    virtual void setKeyboard(QWindow* window, Keyboard keyboard)
    {
        (void)window;
        (void)keyboard;
    }

    // Where, of its rectangle, the window takes the pointer. True where
    // this shapes the window on the server (X11: its bounding shape, which
    // bounds the input too), or where the window is always blended and this
    // sets the input region alone, the window painting clear whatever lies
    // outside; false where the window's own mask must do it.
    virtual bool setInputShape(QWindow* window, const QRegion& shape)
    {
        (void)window;
        (void)shape;
        return false;
    }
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
    // Whether the display server still sends the window the keyboard's keys.
    // Qt's own answer, where it follows the server at once (Wayland's
    // keyboard leave); X11 asks the server, as Qt reports a focus lost only
    // 0.1 s later.
    virtual bool holdsKeyboard(QWindow* window) const { return window && window->isActive(); }
};
