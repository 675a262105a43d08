// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/AgentProtocol.h"
#include "base/Clock.h"

#include <QObject>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// The agent's end of the command line: accepts connections of this user
// only, reads one request each within a size limit and a time limit, and
// answers with what the handler says.
class AgentServer final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<AgentProtocol::Reply(const AgentProtocol::Request&)>;

    // A client gets this long to send its whole request, and this long to
    // take in the reply.
    static constexpr std::chrono::seconds requestTimeout{5};
    static constexpr std::chrono::seconds replyTimeout{10};
    // Connections served at once; more are refused with a line saying so.
    static constexpr int maxClients = 16;

    AgentServer(Handler handler, Clock& clock, QObject* parent = nullptr);
    ~AgentServer() override;

    // Listens at `path` (mode 0600), replacing a socket an ended agent left
    // behind, never one that answers. Absent on success, else the reason.
    std::optional<QString> listen(const QString& path);

private:
    void accept();
    void serve(QLocalSocket* socket);

    Handler m_handler;
    Clock& m_clock;
    QLocalServer* m_server;
    int m_clients = 0;
};
