// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"

#include <QString>
#include <functional>
#include <memory>

// What became of the saves of one file. A failed save (a full disk, a folder
// that went read-only) leaves the data in memory and the old file as it was;
// the save is tried again after a pause that grows up to a few minutes, and
// the first good save ends the trouble. The problem is reported when it
// starts, changes or ends, never once per attempt.
class SaveRetry final
{
public:
    // `save` writes the file again; `problemChanged` gets the reason, or an
    // empty string once a save succeeded again.
    SaveRetry(Clock& clock, std::function<void()> save,
              std::function<void(const QString& problem)> problemChanged);

    // The outcome of one save: empty on success, else the reason.
    void finished(const QString& failure);
    // Empty while saves succeed.
    const QString& problem() const { return m_problem; }

private:
    Clock& m_clock;
    std::function<void()> m_save;
    std::function<void(const QString&)> m_problemChanged;
    QString m_problem;
    std::chrono::milliseconds m_pause{0};
    std::unique_ptr<ScheduledTask> m_retry;
};
