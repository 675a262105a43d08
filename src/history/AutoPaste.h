// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"
#include "base/Settings.h"

#include <chrono>
#include <memory>

class KeySynthesizer;

// Decides whether and when a chosen entry is pasted into the application in
// front: only with "autoPaste" on and permission to send keys, 0.05 s after
// the clipboard was written.
class AutoPaste final
{
public:
    // Time for the clipboard owner change to reach the application in front.
    static constexpr std::chrono::milliseconds delay{50};

    AutoPaste(Settings settings, KeySynthesizer& keys, Clock& clock);
    AutoPaste(const AutoPaste&) = delete;
    AutoPaste& operator=(const AutoPaste&) = delete;

    // `sinceWrite`: how long ago the clipboard was written. Once the 0.05 s
    // have passed the keys go out before this returns.
    void pasteIntoFrontApp(std::chrono::milliseconds sinceWrite = std::chrono::milliseconds(0));
    bool askedAccessibility() const { return m_askedAccessibility; }

private:
    Settings m_settings;
    KeySynthesizer& m_keys;
    Clock& m_clock;
    bool m_askedAccessibility = false;
    std::unique_ptr<ScheduledTask> m_pending;
};
