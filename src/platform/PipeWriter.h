// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

// Hands what this program put on the clipboard to the applications that ask
// for it, each through the pipe it gave, all from one thread. Readers are
// other programs: one that never reads, or thousands of them, must cost a
// bounded number of descriptors and no thread each, so at most `maxReaders`
// are served at once (more are turned away: their pipe closes at once) and
// one that takes nothing for `stallTimeout` is dropped.
class PipeWriter final
{
public:
    static constexpr int maxReaders = 32;
    static constexpr std::chrono::milliseconds defaultStallTimeout{5000};

    explicit PipeWriter(std::chrono::milliseconds stallTimeout = defaultStallTimeout);
    ~PipeWriter();
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

    // Writes `bytes` to `fd`, then closes it; `fd` is this object's from
    // here on, whatever happens. From any thread.
    void write(int fd, QByteArray bytes);

private:
    using Clock = std::chrono::steady_clock;
    struct Reader
    {
        int fd;
        QByteArray bytes;
        qsizetype written = 0;
        Clock::time_point deadline;
    };

    void run();
    // Writes what the pipe takes now; false once the reader is done with.
    bool feed(Reader& reader);

    const std::chrono::milliseconds m_stallTimeout;
    std::mutex m_lock;
    std::vector<Reader> m_arrived; // given to the thread on its next turn
    bool m_stopping = false;
    std::atomic<int> m_readers = 0; // arrived or being served
    int m_wake = -1;
    std::thread m_thread; // started with the first reader
};
