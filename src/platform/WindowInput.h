// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWindow;

// Whether pointer events pass through a window to whatever lies below it.
// Set on the X server directly, so that a later change of the window's
// visible shape cannot bring the window's input back.
void setPassesPointerThrough(QWindow* window, bool through);

// Asks the window manager to show a mapped window on every desktop and to
// leave it out of taskbars and pagers.
void keepOnAllDesktops(QWindow* window);

// Gives a window of the screen's own visual the screen's default colormap
// instead of one of its own. Screen captures that walk colormaps (xwd,
// import) read a window with a private colormap as its whole rectangle,
// ignoring its shape, and would show the panel as a black box.
void useScreenColormap(QWindow* window);

// Whether a compositing manager blends translucent windows on this display.
bool compositorRunning();

// Whether the window belongs to the desktop being shown (true on displays
// without desktops, and for windows kept on all of them).
bool onCurrentDesktop(QWindow* window);
