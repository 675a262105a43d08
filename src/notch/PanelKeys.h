// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// A physical key, whatever the keyboard layout makes it type: commands work
// the same with the Russian layout active.
enum class PhysicalKey
{
    tab,
    t,
    p,
    l,
    returnKey,
    keypadEnter,
    backspace,
    escape,
    left,
    right,
    down,
    up,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    other
};

struct KeyPress
{
    PhysicalKey key = PhysicalKey::other;
    bool ctrl = false;
    bool alt = false;
};

// Evdev keycodes as X11 reports them (the physical US-layout positions).
PhysicalKey physicalKeyFromX11(unsigned keycode);
// 1 to 9 for the main-row digits.
std::optional<int> digitOf(PhysicalKey key);
