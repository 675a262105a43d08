// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/KeySynthesizer.h"

#include <functional>

typedef struct _XDisplay Display;
class X11Pasteboard;
class X11Workspace;

// The paste keys of the active window (Ctrl+V; Ctrl+Shift+V or Shift+Insert
// in terminals) through the XTest extension, which delivers them to the
// focused window like a real keyboard would.
class X11KeySynthesizer final : public KeySynthesizer
{
public:
    // `explain` tells the user why pasting is not possible; the program's
    // shell decides how (a message box).
    X11KeySynthesizer(Display* display, const X11Workspace& workspace, X11Pasteboard& pasteboard,
                      std::function<void()> explain);

    void pressPaste() override;
    void typeKeys(const QList<KeyStroke>& keys) override;
    bool canPaste() const override;
    void askForAccessibility() override;

private:
    void pressChord(const QList<unsigned char>& codes);

    Display* m_display;
    const X11Workspace& m_workspace;
    X11Pasteboard& m_pasteboard;
    std::function<void()> m_explain;
    bool m_hasXTest = false;
};
