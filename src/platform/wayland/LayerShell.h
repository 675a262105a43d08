// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WindowInput.h"

#include <QSize>
#include <functional>
#include <memory>

class QRegion;
class QScreen;
class QWindow;

// A window of this program placed by the compositor's layer shell (wlroots
// compositors, KDE Plasma): anchored to the top centre of one output, above
// every window, and taking the keyboard only when told to. Lives as long as
// the window is shown; destroy it before hiding the window.
class LayerSurface
{
public:
    virtual ~LayerSurface() = default;
    virtual void setKeyboard(WindowInput::Keyboard keyboard) = 0;
    // Where the pointer reaches the surface; an empty region lets it pass
    // through everywhere (unlike Qt's empty mask, which means everywhere).
    virtual void setInputRegion(const QRegion& region) = 0;
};

// Binds the layer shell on Qt's own Wayland connection. Qt 6.4 has no API
// for it: Qt gives a window flagged Qt::BypassWindowManagerHint a surface
// without a role (with QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT set before
// the application starts), and the role is added here before the first
// frame.
namespace LayerShell {

// Whether the compositor Qt is connected to offers the layer shell.
bool available();

struct Placement
{
    QScreen* screen = nullptr; // null: the compositor picks the output
    QSize size;
    WindowInput::Keyboard keyboard = WindowInput::Keyboard::none;
    const char* scope = "kestrova"; // how the compositor's rules name it
};

// Re-creates `window`'s platform window (Qt drops the surface on every
// hide), gives its surface the role and commits. `configured` runs on the
// main thread once the compositor has placed it: then the window may be
// shown. Null where the layer shell is missing.
std::unique_ptr<LayerSurface> place(QWindow& window, const Placement& placement,
                                    std::function<void()> configured);

} // namespace LayerShell
