// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AgentServer.h"

#include "base/OwnLoop.h"
#include "cli/AgentSocket.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using AgentProtocol::RequestReader;

namespace {

QString lastError()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// Whether an agent answers at `address`: one that is busy (its queue full)
// counts as answering.
bool answers(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const timeval wait = {0, 200'000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return connected;
}

} // namespace

// One connection: its request as it arrives, then the reply as it leaves.
class AgentServer::Client
{
public:
    Client(int socket, quint64 serial)
        : fd(socket), number(serial), reading(socket, QSocketNotifier::Read),
          writing(socket, QSocketNotifier::Write)
    {
        writing.setEnabled(false); // only while a reply waits for room
    }
    ~Client() { ::close(fd); }

    // One piece of what is waiting (the notifier calls again while more
    // is, and the request's size limit is checked in between); false once
    // the client has closed its end.
    bool receive(QByteArray& into)
    {
        char buffer[16 * 1024];
        ssize_t n;
        do
            n = ::recv(fd, buffer, sizeof buffer, 0);
        while (n < 0 && errno == EINTR);
        if (n > 0)
            into.append(buffer, n);
        return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

    // Sends what it can of the reply; true once there is nothing more to
    // send: all of it went out, or the client is gone.
    bool send()
    {
        while (sent < reply.size()) {
            const ssize_t n =
                ::send(fd, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
            else if (n < 0 && errno == EINTR)
                continue;
            else
                return !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
        }
        return true;
    }

    const int fd;
    const quint64 number; // tells it from a later client given the same descriptor
    QSocketNotifier reading;
    QSocketNotifier writing;
    RequestReader reader;
    QByteArray reply;
    qsizetype sent = 0;
    bool dropping = false;
    // The request's time limit, then the reply's.
    std::unique_ptr<ScheduledTask> timeout;
};

AgentServer::AgentServer(Handler handler, Clock& clock, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_clock(clock)
{
}

AgentServer::~AgentServer()
{
    m_clients.clear();
    m_accepting.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

std::optional<QString> AgentServer::listen(const QString& path)
{
    if (const auto problem = AgentSocket::problem(path))
        return problem;
    if (const auto failure = AgentSocket::prepareFolder(path))
        return failure;
    const auto address = AgentSocket::address(path);
    // A socket already there is removed only when nobody answers on it: it
    // was left by an agent that is gone. A live one is never taken over.
    if (answers(*address))
        return tr("another running Kestrova already listens at %1").arg(path);
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return lastError();
    // The folder is this user's alone; the socket is made so as well.
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::chmod(name.constData(), 0600) != 0 || ::listen(m_fd, SOMAXCONN) != 0) {
        const QString failure = lastError();
        ::close(m_fd);
        m_fd = -1;
        return failure;
    }
    m_path = path;
    m_accepting = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_accepting.get(), &QSocketNotifier::activated, this, &AgentServer::accept);
    return std::nullopt;
}

void AgentServer::accept()
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                m_accepting->setEnabled(false);
                m_acceptResumes = m_clock.after(acceptPause, [this] {
                    m_accepting->setEnabled(true);
                    accept();
                });
            }
            return;
        }
        if (!AgentSocket::peerIsUser(fd, ::getuid())) {
            ::close(fd);
            continue;
        }
        if (m_clients.size() >= size_t(maxClients)) {
            // Refused at once with a line that says why; nothing is read.
            const QByteArray refusal =
                AgentProtocol::encode({1, tr("Too many requests at once"), {}});
            [[maybe_unused]] const ssize_t sent =
                ::send(fd, refusal.constData(), size_t(refusal.size()), MSG_NOSIGNAL);
            ::close(fd);
            continue;
        }
        Client& client =
            *m_clients.emplace(fd, std::make_unique<Client>(fd, ++m_clientsAccepted)).first->second;
        // A client that stops sending half way must not hold a connection forever.
        client.timeout = m_clock.after(requestTimeout, [this, &client] {
            answer(client, {1, tr("The request did not arrive in time"), {}});
        });
        connect(&client.reading, &QSocketNotifier::activated, this,
                [this, &client] { receive(client); });
        connect(&client.writing, &QSocketNotifier::activated, this, [this, &client] {
            if (client.send())
                drop(client);
        });
        receive(client); // bytes may have arrived with the connection
    }
}

void AgentServer::receive(Client& client)
{
    QByteArray bytes;
    const bool open = client.receive(bytes);
    switch (client.reader.feed(bytes)) {
    case RequestReader::Status::incomplete:
        if (!open)
            drop(client); // gone before asking anything
        return;
    case RequestReader::Status::malformed:
        answer(client, {1, tr("Malformed request"), {}});
        return;
    case RequestReader::Status::tooLarge:
        answer(client, {1, tr("The request is too large"), {}});
        return;
    case RequestReader::Status::complete: {
        client.reading.setEnabled(false);
        client.timeout.reset();
        // Never in the middle of a drag: the request waits for its end.
        const int fd = client.fd;
        const quint64 number = client.number;
        OwnLoop::afterwards([this, fd, number] {
            const auto found = m_clients.find(fd);
            if (found != m_clients.end() && found->second->number == number &&
                !found->second->dropping)
                carryOut(*found->second);
        });
        return;
    }
    }
}

// Runs the request once: nothing more is read from the client meanwhile, and
// since the handler may show a window or wait on the display, the client is
// looked up again afterwards rather than trusted to still be there.
void AgentServer::carryOut(Client& client)
{
    client.reading.setEnabled(false);
    client.timeout.reset();
    const int fd = client.fd;
    const quint64 number = client.number;
    Answer made = m_handler(client.reader.request());
    // Looked up again: the request may have run events that removed it.
    auto deliver = [this, fd, number](const AgentProtocol::Reply& reply) {
        const auto found = m_clients.find(fd);
        if (found == m_clients.end() || found->second->number != number || found->second->dropping)
            return;
        answer(*found->second, reply);
    };
    if (made.later) {
        made.later(deliver);
        return;
    }
    auto send = [deliver, reply = std::move(made.reply)] { deliver(reply); };
    if (made.when)
        made.when(std::move(send));
    else
        send();
}

// The reply goes out; a client that does not take it in time is dropped,
// with the reply it held in this program's memory.
void AgentServer::answer(Client& client, const AgentProtocol::Reply& reply)
{
    client.reading.setEnabled(false);
    client.reply = AgentProtocol::encode(reply);
    if (client.send()) {
        drop(client);
        return;
    }
    client.writing.setEnabled(true);
    client.timeout = m_clock.after(replyTimeout, [this, &client] { drop(client); });
}

void AgentServer::drop(Client& client)
{
    if (std::exchange(client.dropping, true))
        return;
    client.reading.setEnabled(false);
    client.writing.setEnabled(false);
    client.timeout.reset();
    // Closed on the next turn of the loop: its own notifier may be calling.
    QMetaObject::invokeMethod(
        this, [this, fd = client.fd] { m_clients.erase(fd); }, Qt::QueuedConnection);
}
