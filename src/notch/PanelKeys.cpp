// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/PanelKeys.h"

// Turns X11 keycodes into layout-independent keys, and digit keys into their numbers. X11 codes
// are evdev codes plus 8: T is 20 in evdev and 28 here. Codes not listed, keypad digits among
// them, become other, for which digitOf returns nullopt.
PhysicalKey physicalKeyFromX11(unsigned keycode)
{
    switch (keycode) {
    case 23:
        return PhysicalKey::tab;
    case 28:
        return PhysicalKey::t;
    case 33:
        return PhysicalKey::p;
    case 46:
        return PhysicalKey::l;
    case 36:
        return PhysicalKey::returnKey;
    case 104:
        return PhysicalKey::keypadEnter;
    case 22:
        return PhysicalKey::backspace;
    case 9:
        return PhysicalKey::escape;
    case 113:
        return PhysicalKey::left;
    case 114:
        return PhysicalKey::right;
    case 116:
        return PhysicalKey::down;
    case 111:
        return PhysicalKey::up;
    case 10:
        return PhysicalKey::digit1;
    case 11:
        return PhysicalKey::digit2;
    case 12:
        return PhysicalKey::digit3;
    case 13:
        return PhysicalKey::digit4;
    case 14:
        return PhysicalKey::digit5;
    case 15:
        return PhysicalKey::digit6;
    case 16:
        return PhysicalKey::digit7;
    case 17:
        return PhysicalKey::digit8;
    case 18:
        return PhysicalKey::digit9;
    default:
        return PhysicalKey::other;
    }
}

std::optional<int> digitOf(PhysicalKey key)
{
    // Needs digit1 to digit9 adjacent and in order in the enum. digit3 gives 2 + 1 = 3; the
    // neighbours up and other give 0 and 10, which the range test rejects.
    const int value = int(key) - int(PhysicalKey::digit1) + 1;
    if (value >= 1 && value <= 9)
        return value;
    return std::nullopt;
}
