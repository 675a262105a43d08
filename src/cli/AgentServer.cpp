// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AgentServer.h"

#include "cli/AgentSocket.h"
#include "base/Lang.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using AgentProtocol::RequestReader;

// One client's request as it arrives; dropped with the connection.
struct Pending
{
    RequestReader reader;
    std::unique_ptr<ScheduledTask> timeout;
    bool answered = false;
};

// The reply goes out; a client that does not take it in time is dropped,
// with the reply it held in this program's memory.
void answer(QLocalSocket* socket, Pending& pending, const AgentProtocol::Reply& reply, Clock& clock)
{
    pending.answered = true;
    socket->write(AgentProtocol::encode(reply));
    socket->flush();
    socket->disconnectFromServer();
    pending.timeout = clock.after(AgentServer::replyTimeout, [socket] { socket->abort(); });
}

} // namespace

AgentServer::AgentServer(Handler handler, Clock& clock, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_clock(clock),
      m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &AgentServer::accept);
}

AgentServer::~AgentServer()
{
    m_server->close();
}

std::optional<QString> AgentServer::listen(const QString& path)
{
    if (const auto failure = AgentSocket::prepareFolder(path))
        return failure;
    // A socket already there is removed only when nobody answers on it: it
    // was left by an agent that is gone. A live one is never taken over.
    {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(200))
            return L("другая запущенная Kestrova уже слушает %1",
                     "another running Kestrova already listens at %1")
                .arg(path);
    }
    QLocalServer::removeServer(path);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path))
        return m_server->errorString();
    if (::chmod(QFile::encodeName(path).constData(), 0600) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    return std::nullopt;
}

void AgentServer::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!AgentSocket::peerIsUser(int(socket->socketDescriptor()), ::getuid())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (m_clients >= maxClients) {
            // Refused at once with a line that says why; nothing is read.
            socket->write(AgentProtocol::encode(
                {1, L("Слишком много одновременных запросов", "Too many requests at once"), {}}));
            socket->flush();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_clients;
        connect(socket, &QObject::destroyed, this, [this] { --m_clients; });
        serve(socket);
    }
}

void AgentServer::serve(QLocalSocket* socket)
{
    auto pending = std::make_shared<Pending>();
    // A client that stops sending half way must not hold a connection forever.
    pending->timeout = m_clock.after(requestTimeout, [this, socket, weak = std::weak_ptr(pending)] {
        if (const auto alive = weak.lock())
            answer(socket, *alive,
                   {1,
                    L("Запрос не пришёл целиком вовремя", "The request did not arrive in time"),
                    {}},
                   m_clock);
    });
    const auto read = [this, socket, pending] {
        if (pending->answered)
            return;
        switch (pending->reader.feed(socket->readAll())) {
        case RequestReader::Status::incomplete:
            return;
        case RequestReader::Status::malformed:
            answer(socket, *pending, {1, L("Запрос не распознан", "Malformed request"), {}},
                   m_clock);
            return;
        case RequestReader::Status::tooLarge:
            answer(socket, *pending,
                   {1, L("Запрос слишком большой", "The request is too large"), {}}, m_clock);
            return;
        case RequestReader::Status::complete:
            answer(socket, *pending, m_handler(pending->reader.request()), m_clock);
            return;
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    read(); // bytes may have arrived with the connection
}
