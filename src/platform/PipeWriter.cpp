// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PipeWriter.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

// Serves byte buffers to pipes from one background thread that sleeps in poll. write() queues a
// pipe under m_lock and wakes the thread through an eventfd; run() moves the queue into a list of
// its own, so the lock is never held while bytes are written. A pipe is closed when its bytes are
// out, when writing fails or when its deadline passes. The destructor stops and joins the thread,
// dropping what is still unwritten.
PipeWriter::PipeWriter(std::chrono::milliseconds stallTimeout) : m_stallTimeout(stallTimeout)
{
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

PipeWriter::~PipeWriter()
{
    if (m_thread.joinable()) {
        {
            const std::lock_guard guard(m_lock);
            m_stopping = true;
        }
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t woken = ::write(m_wake, &one, sizeof one);
        m_thread.join();
    }
    // What the thread had not taken when it saw m_stopping, which it tests before the queue. After
    // the join nobody else touches the list, so no lock is needed.
    for (const Reader& reader : m_arrived)
        ::close(reader.fd);
    if (m_wake >= 0)
        ::close(m_wake);
}

void PipeWriter::write(int fd, QByteArray bytes)
{
    if (m_wake < 0 || m_readers.fetch_add(1) >= maxReaders) {
        m_readers.fetch_sub(1);
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    {
        const std::lock_guard guard(m_lock);
        m_arrived.push_back({fd, std::move(bytes), 0, Clock::now() + m_stallTimeout});
        // Tested under the lock, so two first callers cannot both start a thread.
        if (!m_thread.joinable())
            m_thread = std::thread(&PipeWriter::run, this);
    }
    // The eventfd keeps its count until read, so a wake sent before the thread reaches poll still
    // ends that poll.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = ::write(m_wake, &one, sizeof one);
}

bool PipeWriter::feed(Reader& reader)
{
    while (reader.written < reader.bytes.size()) {
        const ssize_t n = ::write(reader.fd, reader.bytes.constData() + reader.written,
                                  size_t(reader.bytes.size() - reader.written));
        if (n > 0) {
            reader.written += n;
            // Progress renews the deadline: a slow reader may take far longer than the stall
            // timeout in all, as long as it keeps taking some.
            reader.deadline = Clock::now() + m_stallTimeout;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK); // else it went away
        }
    }
    return false;
}

void PipeWriter::run()
{
    // A reader that goes away early must not end the program.
    sigset_t pipe;
    // With SIGPIPE blocked in this thread, writing to a pipe nobody reads fails with EPIPE, which
    // feed() answers with false.
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    std::vector<Reader> readers;
    std::vector<pollfd> fds;
    const auto finish = [&](Reader& reader) {
        ::close(reader.fd);
        reader.fd = -1;
        m_readers.fetch_sub(1);
    };
    for (;;) {
        {
            const std::lock_guard guard(m_lock);
            if (m_stopping)
                break;
            for (Reader& reader : m_arrived)
                readers.push_back(std::move(reader));
            m_arrived.clear();
        }
        const Clock::time_point now = Clock::now();
        for (Reader& reader : readers) {
            if (reader.deadline <= now)
                finish(reader);
        }
        std::erase_if(readers, [](const Reader& reader) { return reader.fd < 0; });

        fds.assign(1, {m_wake, POLLIN, 0});
        Clock::time_point next = Clock::time_point::max();
        for (const Reader& reader : readers) {
            fds.push_back({reader.fd, POLLOUT, 0});
            next = std::min(next, reader.deadline);
        }
        int timeout = -1;
        // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. A wait
        // beyond the 60 s cap just takes another turn.
        if (!readers.empty())
            timeout = int(std::clamp<qint64>(
                std::chrono::ceil<std::chrono::milliseconds>(next - now).count(), 0, 60'000));
        if (::poll(fds.data(), nfds_t(fds.size()), timeout) < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t drained = ::read(m_wake, &count, sizeof count);
        }
        // Entry 0 is the wake descriptor, so reader i has entry i + 1. Finished readers are only
        // marked here, as erasing one would shift that pairing. Errors and hang-ups count as
        // events too: the write in feed() then fails and the pipe is closed.
        for (size_t i = 0; i < readers.size(); ++i) {
            if (fds[i + 1].revents != 0 && !feed(readers[i]))
                finish(readers[i]);
        }
    }
    for (Reader& reader : readers)
        finish(reader);
}
