// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

// A key the user pressed: where it is on the keyboard (the X11 or XKB
// keycode, the evdev code plus 8), what the keymap made of it (the keysym,
// 0 when unknown) and the modifiers held with it.
struct KeyStroke
{
    quint32 keycode = 0;
    quint32 keysym = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const KeyStroke&) const = default;
};

// Sends the paste keystroke to the application in front.
class KeySynthesizer
{
public:
    virtual ~KeySynthesizer() = default;
    // The paste shortcut of the focused window: Ctrl+V; in terminals the one
    // the terminal binds.
    virtual void pressPaste() = 0;
    // Types keys the user pressed while they could not reach the focused
    // window, in order, as that window's keyboard layout reads them.
    virtual void typeKeys(const QList<KeyStroke>& keys) = 0;
    // Whether synthetic key events can be sent at all.
    virtual bool canPaste() const = 0;
    // Lets the user know how to allow pasting; called at most once per run
    // by the paste path.
    virtual void askForAccessibility() = 0;
};
