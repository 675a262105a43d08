// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString writeFileAtomically(const QString& path, const QByteArray& bytes,
                            QFileDevice::Permissions permissions)
{
    return writeFileAtomically(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, permissions);
}

QString writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                            QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Set before any byte is written so the content is never readable by others.
    file.setPermissions(permissions);
    // QSaveFile buffers: a full disk shows only when the buffer goes out, and
    // commit() would still rename the cut file in. So the bytes are pushed
    // out and synced first, and any failure leaves the old file as it was.
    const auto fail = [&file](const QString& reason) {
        file.cancelWriting();
        return reason;
    };
    if (!write(file) || !file.flush()) {
        // A write cut short by a full disk sets no error: one byte more, to
        // a file that is given up anyway, has the system say why.
        if (file.error() == QFileDevice::NoError)
            file.write("", 1);
        return fail(file.error() == QFileDevice::NoError
                        ? QString::fromLocal8Bit(std::strerror(errno))
                        : file.errorString());
    }
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit())
        return file.errorString();
    return {};
}

bool makePrivateFolder(const QString& path)
{
    // Only folders made here become private: an existing one (a home folder
    // named by KESTROVA_DATA_DIR, a shared folder) keeps its mode.
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (QFileInfo(folder).isDir())
        return true;
    QStringList missing;
    for (QString at = folder; !QFileInfo::exists(at) && !QFileInfo(at).isSymLink();
         at = QFileInfo(at).path()) {
        missing.prepend(at);
        if (QFileInfo(at).path() == at)
            break;
    }
    for (const QString& created : std::as_const(missing)) {
        // Another process may make it at the same moment; it is there either way.
        if (::mkdir(QFile::encodeName(created).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(folder).isDir();
}

bool keepUnreadableFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString target = path + u".unreadable-" + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + u".unreadable-" + stamp + u'-' + QString::number(n);
    return QFile::rename(path, target);
}
