// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/AutoPaste.h"

#include "platform/KeySynthesizer.h"

// The key sender and the clock are held by reference, so both must outlive this object.
AutoPaste::AutoPaste(Settings settings, KeySynthesizer& keys, Clock& clock)
    : m_settings(std::move(settings)), m_keys(keys), m_clock(clock)
{
}

void AutoPaste::pasteIntoFrontApp(std::chrono::milliseconds sinceWrite)
{
    if (!m_settings.flag(SettingsKey::autoPaste))
        return;
    if (!m_keys.canPaste()) {
        // Asked once per object, however many pastes are tried without permission.
        if (!m_askedAccessibility) {
            m_askedAccessibility = true;
            m_keys.askForAccessibility();
        }
        return;
    }
    if (sinceWrite >= delay) {
        m_pending.reset();
        m_keys.pressPaste();
        return;
    }
    // Waits only for the rest of the delay: written 20 ms ago, the keys go out in 30 ms.
    m_pending = m_clock.after(delay - sinceWrite, [this] { m_keys.pressPaste(); });
}
