// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PipeWriter.h"

#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

// More than a pipe holds, so a reader that does not read keeps its writer waiting.
const QByteArray content(1 << 20, 'c');

struct Pipe
{
    int read = -1;
    int write = -1;
};

Pipe makePipe()
{
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    return {fds[0], fds[1]};
}

// Whether the writing end has been closed and everything before it read.
bool endsWithin(int fd, int ms, QByteArray* received = nullptr)
{
    QByteArray got;
    bool ended = QTest::qWaitFor(
        [&] {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0)
                return false;
            char buffer[1 << 16];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
            return n == 0;
        },
        ms);
    if (received)
        *received = got;
    return ended;
}

TEST(PipeWriter, AReaderGetsAllOfIt)
{
    PipeWriter writer;
    const Pipe pipe = makePipe();
    writer.write(pipe.write, content);
    QByteArray received;
    EXPECT_TRUE(endsWithin(pipe.read, 5000, &received));
    EXPECT_EQ(received, content);
    ::close(pipe.read);
}

// Readers that never read hold at most a few descriptors, and only for a
// while; the ones past the limit are turned away at once; a reader that
// comes after them is served.
TEST(PipeWriter, ReadersThatNeverReadAreCappedAndDropped)
{
    PipeWriter writer(1000ms);
    std::vector<int> stuck;
    for (int i = 0; i < 3 * PipeWriter::maxReaders; ++i) {
        const Pipe pipe = makePipe();
        writer.write(pipe.write, content);
        stuck.push_back(pipe.read);
    }
    int turnedAway = 0;
    for (const int fd : stuck) {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 0);
        // Nothing written and the other end closed: turned away.
        if ((p.revents & POLLHUP) && !(p.revents & POLLIN))
            ++turnedAway;
    }
    EXPECT_EQ(turnedAway, 2 * PipeWriter::maxReaders);
    for (const int fd : stuck) {
        pollfd p{fd, POLLHUP, 0};
        EXPECT_TRUE(QTest::qWaitFor([&] { return ::poll(&p, 1, 10) > 0 && (p.revents & POLLHUP); },
                                    5000))
            << "a reader that never reads is still being served";
        ::close(fd);
    }
    const Pipe next = makePipe();
    writer.write(next.write, content);
    QByteArray received;
    EXPECT_TRUE(endsWithin(next.read, 5000, &received));
    EXPECT_EQ(received.size(), content.size());
    ::close(next.read);
}

} // namespace
