// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AgentClient.h"


#include <QDeadlineTimer>
#include <QLocalSocket>

namespace AgentClient {

namespace {

using namespace std::chrono_literals;

constexpr auto connectTimeout = 2s;
// Long enough for a history of thousands of entries or a large image.
constexpr auto answerTimeout = 20s;

} // namespace

std::variant<AgentProtocol::Reply, Failure> send(const AgentProtocol::Request& request,
                                                 const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(std::chrono::milliseconds(connectTimeout).count())))
        return Failure::notRunning;
    const QDeadlineTimer deadline(answerTimeout);
    socket.write(AgentProtocol::encode(request));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return Failure::noAnswer;
    }
    QByteArray bytes;
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(deadline.remainingTime()));
        bytes += socket.readAll();
    }
    bytes += socket.readAll();
    if (socket.state() == QLocalSocket::ConnectedState)
        return Failure::noAnswer;
    if (auto reply = AgentProtocol::decodeReply(bytes))
        return *reply;
    return Failure::noAnswer;
}

} // namespace AgentClient
