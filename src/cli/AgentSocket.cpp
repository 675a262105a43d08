// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AgentSocket.h"

#include "base/XdgPaths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace AgentSocket {

// Names the agent's socket, builds its address, readies its folder and checks who is at the other
// end of a connection. The functions keep no state; the path passed between them is what links
// them. Without a runtime folder the path comes back empty, and problem() turns that into words.
// Since problem() has already tried address(), a caller that got no problem for a path can
// dereference the address of that same path, as AgentServer::listen() does.
QString path(const std::optional<QString>& ownDataDir)
{
    const std::optional<QString> home = XdgPaths::runtimeHome();
    if (!home)
        return {};
    const QString& runtime = *home;
    if (!ownDataDir || ownDataDir->isEmpty())
        return runtime + u"/kestrova/agent.sock"_s;
    // An absolute path hashes alike however it was spelled, "data" or "./data". Twelve hex digits
    // keep the name at 23 characters, which matters for the length limit in address().
    const QByteArray digest = QCryptographicHash::hash(QDir(*ownDataDir).absolutePath().toUtf8(),
                                                       QCryptographicHash::Sha256);
    return runtime + u"/kestrova/agent-"_s + QString::fromLatin1(digest.toHex().left(12)) +
           u".sock"_s;
}

std::optional<QString> prepareFolder(const QString& socketPath)
{
    const QByteArray folder = QFileInfo(socketPath).absolutePath().toLocal8Bit();
    // Makes one level only. A folder already there is fine, as the checks below judge whatever has
    // the name.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return QString::fromLocal8Bit(strerror(errno));
    struct stat info = {};
    // lstat, not stat: a link to a folder must show as a link and fail S_ISDIR.
    if (::lstat(folder.constData(), &info) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return u"%1 is not a folder of this user"_s.arg(QString::fromLocal8Bit(folder));
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.constData(), 0700) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    return std::nullopt;
}

std::optional<QString> problem(const QString& path)
{
    if (path.isEmpty())
        return QCoreApplication::translate(
            "AgentSocket",
            "no private folder for the socket: XDG_RUNTIME_DIR is unset or open to others, "
            "and no folder in ~/.cache can be made private");
    if (!address(path))
        return QCoreApplication::translate("AgentSocket",
                                           "the socket path %1 is longer than Unix allows (%2 "
                                           "bytes): point XDG_RUNTIME_DIR "
                                           "at a folder with a shorter path")
            .arg(path)
            .arg(sizeof(sockaddr_un::sun_path) - 1);
    return std::nullopt;
}

std::optional<sockaddr_un> address(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Equal length is refused too: the last byte must stay zero to end the name. The size is in
    // encoded bytes, not characters.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

bool peerIsUser(int fd, uid_t uid)
{
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    // Credentials that cannot be read count as another user's.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return false;
    return credentials.uid == uid;
}

} // namespace AgentSocket
