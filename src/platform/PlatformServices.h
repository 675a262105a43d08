// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AppIconSource.h"
#include "platform/GlobalHotKeys.h"
#include "platform/KeySynthesizer.h"
#include "platform/Pasteboard.h"
#include "platform/ScreenEnvironment.h"
#include "platform/WindowInput.h"
#include "platform/Workspace.h"

#include <functional>
#include <memory>

// The platform back-ends of one process, picked once at start-up: the X11
// ones on an X11 (or XWayland) display, the Wayland clipboard on a Wayland
// compositor, the do-nothing ones otherwise.
struct PlatformServices
{
    std::unique_ptr<Pasteboard> pasteboard;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<KeySynthesizer> keys;
    std::unique_ptr<AppIconSource> appIcons;
    std::unique_ptr<ScreenEnvironment> screens;
    std::unique_ptr<GlobalHotKeys> hotKeys;
    std::unique_ptr<WindowInput> windowInput;

    // Needs the QGuiApplication. `explainPaste` tells the user why pasting
    // is impossible when the display cannot synthesise keys.
    static PlatformServices create(std::function<void()> explainPaste = {});
    // Whether the Wayland compositor in WAYLAND_DISPLAY lets a clipboard
    // manager watch the clipboard; asks it once, before Qt connects.
    static bool waylandClipboardOffered();
};
