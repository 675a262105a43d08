// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"

#include <memory>
#include <vector>

// A clock that only moves when a test says so. Tasks run inside advance(),
// in the order they fall due, with now() set to their due time.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC));

    QDateTime now() const override { return m_now; }
    std::unique_ptr<ScheduledTask> after(std::chrono::milliseconds delay,
                                         std::function<void()> task) override;

    std::unique_ptr<ScheduledTask> every(std::chrono::milliseconds interval,
                                         std::chrono::milliseconds tolerance,
                                         std::function<void()> task) override;

    void advance(std::chrono::milliseconds by);
    // Tasks scheduled and neither run nor cancelled.
    int pendingTasks() const;

private:
    std::unique_ptr<ScheduledTask> schedule(std::chrono::milliseconds delay,
                                            std::chrono::milliseconds repeat,
                                            std::function<void()> task);
    struct Entry
    {
        QDateTime due;
        quint64 order = 0;
        std::function<void()> task;
        std::chrono::milliseconds repeat{0}; // zero: runs once
        bool cancelled = false;
    };
    QDateTime m_now;
    quint64 m_nextOrder = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
};
