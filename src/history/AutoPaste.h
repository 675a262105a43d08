// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"
#include "base/Settings.h"

#include <memory>

class KeySynthesizer;

// Decides whether and when a chosen entry is pasted into the application in
// front: only with "autoPaste" on and permission to send keys, 0.05 s later.
class AutoPaste final
{
public:
    AutoPaste(Settings settings, KeySynthesizer& keys, Clock& clock);
    AutoPaste(const AutoPaste&) = delete;
    AutoPaste& operator=(const AutoPaste&) = delete;

    void pasteIntoFrontApp();
    bool askedAccessibility() const { return m_askedAccessibility; }

private:
    Settings m_settings;
    KeySynthesizer& m_keys;
    Clock& m_clock;
    bool m_askedAccessibility = false;
    std::unique_ptr<ScheduledTask> m_pending;
};
