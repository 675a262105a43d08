// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/SaveQueue.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace {

class Worker
{
public:
    // Writes still queued are finished first: run returns only when the queue is empty.
    ~Worker()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void post(std::function<void()> write)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(write));
            ++m_posted;
            // The thread starts with the first write; the held lock keeps two callers from both
            // starting it.
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_all();
    }

    // Must not be called from inside a write, which is counted as done only after it returns.
    void waitForAll()
    {
        std::unique_lock lock(m_mutex);
        // Writes finish in posting order, so reaching this count covers all earlier ones, and
        // later posts do not prolong the wait.
        const std::uint64_t target = m_posted;
        m_wake.wait(lock, [&] { return m_done >= target; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            // Woken with nothing queued means stopping.
            if (m_queue.empty())
                return;
            std::function<void()> write = std::move(m_queue.front());
            m_queue.pop_front();
            // Unlocked while writing, so post does not wait for the disk.
            lock.unlock();
            write();
            // Released before counting it done: whatever it held goes first.
            write = nullptr;
            lock.lock();
            ++m_done;
            m_wake.notify_all();
        }
    }

    std::mutex m_mutex;
    // Shared by the worker and the callers of waitForAll, hence notify_all: waking just one could
    // pick the wrong one.
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    std::uint64_t m_posted = 0;
    std::uint64_t m_done = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

Worker& worker()
{
    static Worker instance;
    return instance;
}

} // namespace

namespace SaveQueue {

void post(std::function<void()> write)
{
    worker().post(std::move(write));
}

void waitForAll()
{
    worker().waitForAll();
}

} // namespace SaveQueue
