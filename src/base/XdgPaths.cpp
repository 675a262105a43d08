// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/XdgPaths.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The XDG rules ignore relative values, as they would be resolved against
// whatever folder the program happens to start in.
QString fromEnvironment(const char* variable, const QString& fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + fallbackUnderHome;
}

// A real folder (not a link) of this user's that nobody else may enter.
bool isPrivateFolder(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

namespace XdgPaths {

QString configHome()
{
    return fromEnvironment("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString dataHome()
{
    return fromEnvironment("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

std::optional<QString> runtimeHome()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    const QString cache = fromEnvironment("XDG_CACHE_HOME", QStringLiteral(".cache"));
    const QString own = cache + QStringLiteral("/kestrova-runtime");
    QDir().mkpath(cache);
    const QByteArray name = QFile::encodeName(own);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    // Made by us, or found as we left it; tightened only when it is ours.
    struct stat info = {};
    if (::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::getuid() && (info.st_mode & 077) != 0)
        ::chmod(name.constData(), 0700);
    if (!isPrivateFolder(own))
        return std::nullopt;
    return own;
}

} // namespace XdgPaths
