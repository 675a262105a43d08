// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/KeySynthesizer.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <string>

class WaylandWorkspace;
struct zwp_virtual_keyboard_v1;
struct org_kde_kwin_fake_input;

// The paste keys of the application in front (Ctrl+V; Ctrl+Shift+V in
// terminals), typed on a virtual keyboard of the seat that is made once at
// start (wlroots compositors), else sent as fake input (KDE, which offers it
// to programs whose desktop entry asks for it). Where the compositor offers
// neither, or does not say which window is in front, nothing can be pasted
// and `explain` says so.
class WaylandKeySynthesizer final : public KeySynthesizer
{
public:
    WaylandKeySynthesizer(WaylandWorkspace& workspace, std::function<void()> explain);
    ~WaylandKeySynthesizer() override;

    void pressPaste() override;
    void typeKeys(const QList<KeyStroke>& keys) override;
    // Also whether the compositor says which window is in front.
    bool canPaste() const override;
    void askForAccessibility() override;

private:
    void makeVirtualKeyboard();
    void sendKeymap(const std::string& text);
    void type(uint32_t key, bool ctrl, bool shift, bool alt);
    void sendFakeKeys(uint32_t key, bool ctrl, bool shift, bool alt);

    WaylandWorkspace& m_workspace;
    std::function<void()> m_explain;
    zwp_virtual_keyboard_v1* m_keyboard = nullptr;
    org_kde_kwin_fake_input* m_fakeInput = nullptr;
    quint32 m_ctrl = 0; // modifier masks of the keymap given to the keyboard
    quint32 m_shift = 0;
    quint32 m_alt = 0;
    std::string m_keymap; // the plain one, for the paste keys
    bool m_toldFrontUnknown = false;
};
