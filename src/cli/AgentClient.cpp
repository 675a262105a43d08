// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AgentClient.h"

#include "cli/AgentSocket.h"

#include <QDeadlineTimer>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Plain sockets rather than Qt Network: a command then loads only Qt Core,
// which is most of what it costs to run.
namespace AgentClient {

namespace {

using namespace std::chrono_literals;

constexpr auto connectTimeout = 2s;
constexpr auto answerTimeout = 20s;
// Reading another program's whole history may take minutes for a large one.
constexpr auto importTimeout = 10min;

class Socket
{
public:
    Socket() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool connectTo(const QString& path)
    {
        const auto address = AgentSocket::address(path);
        if (m_fd < 0 || !address)
            return false;
        // A blocking connect waits while the agent's queue of connections is
        // full, at most for the send timeout.
        const timeval wait = {std::chrono::seconds(connectTimeout).count(), 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
            return false;
        return ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK) == 0;
    }

    void writeAll(const QByteArray& bytes, const QDeadlineTimer& deadline)
    {
        qsizetype written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.constData() + written,
                                     size_t(bytes.size() - written), MSG_NOSIGNAL);
            if (n > 0)
                written += n;
            else if (!retry(n, POLLOUT, deadline))
                return;
        }
    }

    // Everything until the agent closes; absent when it does not in time.
    std::optional<QByteArray> readToEnd(const QDeadlineTimer& deadline)
    {
        QByteArray bytes;
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            // A reset, not an end, when the agent closed on a request it did
            // not read to the end: what came before is all there is.
            if (n == 0 || (n < 0 && errno == ECONNRESET))
                return bytes;
            if (n > 0)
                bytes.append(buffer, n);
            else if (!retry(n, POLLIN, deadline))
                return std::nullopt;
        }
    }

private:
    // After a call that moved nothing: whether to try again.
    bool retry(ssize_t result, short events, const QDeadlineTimer& deadline) const
    {
        if (result < 0 && errno == EINTR)
            return true;
        if (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        pollfd waiting = {m_fd, events, 0};
        const int ready = ::poll(&waiting, 1, int(deadline.remainingTime()));
        return ready > 0 || (ready < 0 && errno == EINTR);
    }

    int m_fd;
};

} // namespace

std::variant<AgentProtocol::Reply, Failure> send(const AgentProtocol::Request& request,
                                                 const QString& socketPath)
{
    Socket socket;
    if (!socket.connectTo(socketPath))
        return Failure::notRunning;
    const QDeadlineTimer deadline(request.command == u"import" ? importTimeout : answerTimeout);
    // An agent that refuses a request still says why before it closes, so
    // its answer is read even when not all of the request went out.
    socket.writeAll(AgentProtocol::encode(request), deadline);
    const auto bytes = socket.readToEnd(deadline);
    if (!bytes)
        return Failure::noAnswer;
    if (auto reply = AgentProtocol::decodeReply(*bytes))
        return *reply;
    return Failure::noAnswer;
}

} // namespace AgentClient
