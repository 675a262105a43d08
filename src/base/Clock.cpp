// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Clock.h"

#include <QTimer>

namespace {

// Owns its timer by value, so destroying the handle stops the timer and drops the connection that
// holds the task.
class TimerTask final : public ScheduledTask
{
public:
    TimerTask(std::chrono::milliseconds delay, std::function<void()> task, bool repeat = false,
              Qt::TimerType type = Qt::PreciseTimer)
    {
        m_timer.setSingleShot(!repeat);
        m_timer.setTimerType(type);
        // The timer is its own context object, so the task runs in the thread the timer belongs
        // to, from its event loop.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(task));
        m_timer.start(delay);
    }

private:
    QTimer m_timer;
};

} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

std::unique_ptr<ScheduledTask> SystemClock::after(std::chrono::milliseconds delay,
                                                  std::function<void()> task)
{
    // Uses the defaults of TimerTask: a single shot with a precise timer.
    return std::make_unique<TimerTask>(delay, std::move(task));
}

std::unique_ptr<ScheduledTask> SystemClock::every(std::chrono::milliseconds interval,
                                                  std::chrono::milliseconds tolerance,
                                                  std::function<void()> task)
{
    // A coarse timer may fire up to 5 % late, which is how Qt spends a tolerance.
    const bool coarse = tolerance * 20 >= interval;
    // With an interval of 1000 ms, a tolerance of 50 ms gives 50 * 20 = 1000 and a coarse timer;
    // 49 ms gives 980 and a precise one.
    return std::make_unique<TimerTask>(interval, std::move(task), true,
                                       coarse ? Qt::CoarseTimer : Qt::PreciseTimer);
}
