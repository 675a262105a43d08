// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>
#include <memory>

// A task waiting on a Clock. Destroying the handle cancels the task.
class ScheduledTask
{
public:
    virtual ~ScheduledTask() = default;
};

// Time and delayed work on the main thread, behind an interface so tests can
// drive timing rules without sleeping.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Runs `task` once on the main thread after `delay`, unless the handle is gone by then.
    [[nodiscard]] virtual std::unique_ptr<ScheduledTask> after(std::chrono::milliseconds delay,
                                                               std::function<void()> task) = 0;
    // Runs `task` on the main thread every `interval` until the handle is gone.
    // `tolerance` lets the system fire a little late to save wake-ups.
    [[nodiscard]] virtual std::unique_ptr<ScheduledTask> every(std::chrono::milliseconds interval,
                                                               std::chrono::milliseconds tolerance,
                                                               std::function<void()> task) = 0;
};

// The real clock: wall time and the Qt event loop.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    std::unique_ptr<ScheduledTask> after(std::chrono::milliseconds delay,
                                         std::function<void()> task) override;
    std::unique_ptr<ScheduledTask> every(std::chrono::milliseconds interval,
                                         std::chrono::milliseconds tolerance,
                                         std::function<void()> task) override;
};
