// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class NotchController;
class Pasteboard;
class PanelWindow;

// The self-test run: opens the panel, picks the second entry, closes the
// panel and quits, writing one status line to standard output per step.
class Autotest final
{
public:
    struct Parts
    {
        Clock& clock;
        NotchController& notch;
        PanelWindow& panel;
        std::function<bool()> panelOnActiveDesktop;
        Pasteboard& pasteboard;
        std::function<void()> quit;
    };

    explicit Autotest(Parts parts);
    // Schedules the five steps, timed from now.
    void run();

private:
    void log(const QString& label);
    void pickSecond();

    Parts m_parts;
    std::vector<std::unique_ptr<ScheduledTask>> m_steps;
};
