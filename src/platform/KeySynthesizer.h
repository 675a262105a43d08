// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sends the paste keystroke to the application in front.
class KeySynthesizer
{
public:
    virtual ~KeySynthesizer() = default;
    // The paste shortcut of the focused window: Ctrl+V; in terminals the one
    // the terminal binds.
    virtual void pressPaste() = 0;
    // Whether synthetic key events can be sent at all.
    virtual bool canPaste() const = 0;
    // Lets the user know how to allow pasting; called at most once per run
    // by the paste path.
    virtual void askForAccessibility() = 0;
};
