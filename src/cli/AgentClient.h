// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/AgentProtocol.h"

#include <variant>

// The command line's end of the socket: one request, one reply.
namespace AgentClient {

enum class Failure
{
    notRunning,
    noAnswer
};

std::variant<AgentProtocol::Reply, Failure> send(const AgentProtocol::Request& request,
                                                 const QString& socketPath);

} // namespace AgentClient
