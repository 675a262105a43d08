// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeClock.h"

#include <algorithm>

namespace {

// Keeps scheduled tasks in a list from which `advance` takes the earliest due, with the order
// number settling ties. Destroying the handle returned by `after` or `every` cancels the task, but
// only sets a flag in its entry; `advance` drops flagged entries before each pick. A running task
// can therefore cancel or schedule others.
class FakeTask final : public ScheduledTask
{
public:
    explicit FakeTask(std::weak_ptr<bool> cancelled) : m_cancelled(std::move(cancelled)) {}
    ~FakeTask() override
    {
        if (auto flag = m_cancelled.lock())
            *flag = true;
    }

private:
    // Weak, so a handle does not keep a finished entry alive.
    std::weak_ptr<bool> m_cancelled;
};

} // namespace

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) {}

std::unique_ptr<ScheduledTask> FakeClock::after(std::chrono::milliseconds delay,
                                                std::function<void()> task)
{
    return schedule(delay, std::chrono::milliseconds(0), std::move(task));
}

// The tolerance is ignored: runs fall exactly one interval apart, the first after one full
// interval.
std::unique_ptr<ScheduledTask> FakeClock::every(std::chrono::milliseconds interval,
                                                std::chrono::milliseconds,
                                                std::function<void()> task)
{
    return schedule(interval, interval, std::move(task));
}

std::unique_ptr<ScheduledTask> FakeClock::schedule(std::chrono::milliseconds delay,
                                                   std::chrono::milliseconds repeat,
                                                   std::function<void()> task)
{
    auto entry = std::make_shared<Entry>();
    entry->due = m_now.addMSecs(delay.count());
    entry->order = m_nextOrder++;
    entry->task = std::move(task);
    entry->repeat = repeat;
    m_entries.push_back(entry);
    // The handle shares only the flag, so it may outlive the clock's entry.
    std::shared_ptr<bool> cancelled(entry, &entry->cancelled);
    return std::make_unique<FakeTask>(cancelled);
}

void FakeClock::advance(std::chrono::milliseconds by)
{
    // Inclusive: a task due exactly at the target runs. With a 40 ms repeat, advancing 100 ms runs
    // it at 40 and 80 and leaves it due at 120.
    const QDateTime target = m_now.addMSecs(by.count());
    for (;;) {
        std::erase_if(m_entries, [](const auto& e) { return e->cancelled; });
        const auto next =
            std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
                return a->due != b->due ? a->due < b->due : a->order < b->order;
            });
        if (next == m_entries.end() || (*next)->due > target)
            break;
        const std::shared_ptr<Entry> entry = *next;
        m_now = entry->due;
        if (entry->repeat.count() > 0) {
            // Rescheduled before it runs, so a task that drops its own handle is still purged on
            // the next pass.
            entry->due = entry->due.addMSecs(entry->repeat.count());
            entry->order = m_nextOrder++;
            entry->task();
            continue;
        }
        // Erased first, because the task may add entries and invalidate the iterator.
        m_entries.erase(next);
        entry->cancelled = true; // done: a late cancel is harmless
        entry->task();
    }
    m_now = target;
}

int FakeClock::pendingTasks() const
{
    // Cancelled entries stay listed until the next `advance`.
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const auto& e) { return !e->cancelled; }));
}
