/*
 * Serves command requests over a local socket, one request and one reply per connection. A new
 * connection is checked for its owner, then gets its own reader and timer, and arriving bytes are
 * fed to the reader until it reports a complete, malformed or oversized request. A complete one
 * goes to the handler, whose reply is written before the connection closes. The timer doubles as
 * the state of the connection: once it is inactive, an answer has been given.
 */
#include "app/cli/AgentServer.h"

#include "app/cli/AgentSocket.h"
#include "base/Lang.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using AgentProtocol::RequestReader;

// A client that stops sending half way must not hold a connection forever.
constexpr auto requestTimeout = 5s;

// Disconnecting waits for bytes still queued after the flush, so a long reply is not cut. The
// disconnected signal then deletes the socket.
void answer(QLocalSocket* socket, const AgentProtocol::Reply& reply)
{
    socket->write(AgentProtocol::encode(reply));
    socket->flush();
    socket->disconnectFromServer();
}

} // namespace

AgentServer::AgentServer(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_server(new QLocalServer(this))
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
    // The caller holds the instance lock for this data folder, so a socket
    // already there belongs to an agent that is gone.
    QLocalServer::removeServer(path);
    // The option applies to the socket file that listen() creates, so it must be set first.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path))
        return m_server->errorString();
    if (::chmod(QFile::encodeName(path).constData(), 0600) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    return std::nullopt;
}

void AgentServer::accept()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer running as another user is dropped before any of its bytes are read.
        if (!AgentSocket::peerIsUser(int(socket->socketDescriptor()), ::getuid())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        serve(socket);
    }
}

void AgentServer::serve(QLocalSocket* socket)
{
    // Shared, because connect() stores a copy of the lambda: the direct call and later signals
    // must feed the same reader for partial requests to add up.
    auto reader = std::make_shared<RequestReader>();
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [socket] {
        answer(
            socket,
            {1, L("Запрос не пришёл целиком вовремя", "The request did not arrive in time"), {}});
    });
    // Started once and not restarted by new data, so the limit covers the whole request. It must
    // also run before the first read(), which ignores input while the timer is inactive.
    timer->start(requestTimeout);
    const auto read = [this, socket, reader, timer] {
        if (!timer->isActive())
            return; // answered already
        switch (reader->feed(socket->readAll())) {
        case RequestReader::Status::incomplete:
            return;
        case RequestReader::Status::malformed:
            timer->stop();
            answer(socket, {1, L("Запрос не распознан", "Malformed request"), {}});
            return;
        case RequestReader::Status::tooLarge:
            timer->stop();
            answer(socket, {1, L("Запрос слишком большой", "The request is too large"), {}});
            return;
        case RequestReader::Status::complete:
            // Stopped before the handler runs, so a slow handler cannot lead to a second, timeout
            // answer.
            timer->stop();
            answer(socket, m_handler(reader->request()));
            return;
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    read(); // bytes may have arrived with the connection
}
