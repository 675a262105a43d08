// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>
#include <sys/un.h>

// Where the agent listens and who may talk to it.
namespace AgentSocket {

// "kestrova/agent.sock" in the per-user runtime folder (XdgPaths::runtimeHome);
// empty when there is none. An agent with a data folder of its own
// (`ownDataDir`, KESTROVA_DATA_DIR) gets a socket of its own, named after
// that folder, so it never takes over the usual agent's.
QString path(const std::optional<QString>& ownDataDir);

// Why no command can reach an agent at `path`, in the same words for the
// agent and the command line; absent when one can.
std::optional<QString> problem(const QString& path);

// The socket address of `path`; absent when the path is too long for one.
std::optional<sockaddr_un> address(const QString& path);

// Makes the socket's folder (0700, ours, not a link); absent on success,
// else why it cannot be used.
std::optional<QString> prepareFolder(const QString& socketPath);

// Whether the process at the other end of the connected socket `fd` runs
// as `uid` (SO_PEERCRED).
bool peerIsUser(int fd, uid_t uid);

} // namespace AgentSocket
