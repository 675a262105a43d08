// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/KeySynthesizer.h"

#include <QtGlobal>
#include <functional>

class WaylandWorkspace;
struct zwp_virtual_keyboard_v1;

// The paste keys of the application in front (Ctrl+V; Ctrl+Shift+V in
// terminals), typed on a virtual keyboard of the seat that is made once at
// start (wlroots compositors). Where the compositor offers none, nothing can
// be pasted and `explain` says so.
class WaylandKeySynthesizer final : public KeySynthesizer
{
public:
    WaylandKeySynthesizer(WaylandWorkspace& workspace, std::function<void()> explain);
    ~WaylandKeySynthesizer() override;

    void pressPaste() override;
    bool canPaste() const override { return m_keyboard != nullptr; }
    void askForAccessibility() override;

private:
    WaylandWorkspace& m_workspace;
    std::function<void()> m_explain;
    zwp_virtual_keyboard_v1* m_keyboard = nullptr;
    quint32 m_ctrl = 0; // modifier masks of the keymap given to the keyboard
    quint32 m_shift = 0;
};
