// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"
#include "cli/AgentProtocol.h"

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSocketNotifier;

// The agent's end of the command line: accepts connections of this user
// only, reads one request each within a size limit and a time limit, and
// answers with what the handler says. Plain sockets rather than Qt Network,
// which would load a dozen libraries (Kerberos among them) at every start.
class AgentServer final : public QObject
{
    Q_OBJECT

public:
    // What a request is answered with, and when.
    struct Answer
    {
        Answer(AgentProtocol::Reply made) : reply(std::move(made)) {}
        AgentProtocol::Reply reply;
        // The reply goes out once this calls `send` back (at once when
        // absent); the caller must, and soon.
        std::function<void(std::function<void()> send)> when;
        // Or the reply is made later, by work off this turn of the event
        // loop, which calls `reply` once.
        std::function<void(std::function<void(AgentProtocol::Reply)> reply)> later;
    };
    using Handler = std::function<Answer(const AgentProtocol::Request&)>;

    // A client gets this long to send its whole request, and this long to
    // take in the reply.
    static constexpr std::chrono::seconds requestTimeout{5};
    static constexpr std::chrono::seconds replyTimeout{10};
    // Connections served at once; more are refused with a line saying so.
    static constexpr int maxClients = 16;
    // With no descriptor left to take a connection, accepting rests this long
    // (the pending connection would wake it again at once).
    static constexpr std::chrono::seconds acceptPause{1};

    AgentServer(Handler handler, Clock& clock, QObject* parent = nullptr);
    ~AgentServer() override;

    // Listens at `path` (mode 0600), replacing a socket an ended agent left
    // behind, never one that answers. Absent on success, else the reason.
    std::optional<QString> listen(const QString& path);

private:
    class Client;

    void accept();
    void receive(Client& client);
    void carryOut(Client& client);
    void answer(Client& client, const AgentProtocol::Reply& reply);
    void drop(Client& client);

    Handler m_handler;
    Clock& m_clock;
    int m_fd = -1;
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_accepting;
    std::unique_ptr<ScheduledTask> m_acceptResumes;
    std::map<int, std::unique_ptr<Client>> m_clients;
    quint64 m_clientsAccepted = 0;
};
