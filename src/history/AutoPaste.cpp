// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/AutoPaste.h"

#include "platform/KeySynthesizer.h"

namespace {

using namespace std::chrono_literals;

// Time for the clipboard owner change to reach the application in front.
constexpr auto pasteDelay = 50ms;

} // namespace

AutoPaste::AutoPaste(Settings settings, KeySynthesizer& keys, Clock& clock)
    : m_settings(std::move(settings)), m_keys(keys), m_clock(clock)
{
}

void AutoPaste::pasteIntoFrontApp()
{
    if (!m_settings.flag(SettingsKey::autoPaste))
        return;
    if (!m_keys.canPaste()) {
        if (!m_askedAccessibility) {
            m_askedAccessibility = true;
            m_keys.askForAccessibility();
        }
        return;
    }
    m_pending = m_clock.after(pasteDelay, [this] { m_keys.pressPaste(); });
}
