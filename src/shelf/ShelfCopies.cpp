// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shelf/ShelfCopies.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ShelfCopies {

// Makes copies of files and folders under free names and removes them again. createUnique reserves
// a name by creating an empty file or folder, which copyFileInto or copyFolderInto can then fill.
// The byte budget goes by reference and shrinks across files. A failed or cancelled copy leaves
// its partial result in place, for removeCopy to delete.
std::optional<QString> createUnique(const QString& dir, const QString& name, bool folder)
{
    // photo.png is followed by photo 2.png and photo 3.png. A leading dot starts no extension, so
    // .profile is followed by .profile 2.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot + 1) : QString();
    for (int n = 1;; ++n) {
        QString candidate = name;
        if (n > 1) {
            candidate = base + u' ' + QString::number(n);
            if (!extension.isEmpty())
                candidate += u'.' + extension;
        }
        const QString path = dir + u'/' + candidate;
        const QByteArray native = QFile::encodeName(path);
        if (folder) {
            if (::mkdir(native.constData(), 0700) == 0)
                return path;
        } else {
            const int fd =
                ::open(native.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (fd >= 0) {
                ::close(fd);
                return path;
            }
        }
        // errno must still be that of the mkdir or open just tried, so no call may come between.
        // Only a taken name is worth another number.
        if (errno != EEXIST)
            return std::nullopt;
    }
}

bool copyFileInto(const QString& source, const QString& target, qint64& budget,
                  const std::atomic<bool>& cancelled)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO; fstat on the descriptor then turns away
    // what is not a regular file.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    const auto closeIn = qScopeGuard([in] { ::close(in); });
    struct stat info = {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > budget)
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t read = ::read(in, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        // Counts the bytes really read, as the file may grow after fstat. With a budget of 100000,
        // a file of 70000 leaves 34464 after a full block of 65536, and 30000 at the end.
        if (read < 0 || cancelled || (budget -= read) < 0)
            return false;
        if (read == 0)
            return out.flush();
        if (out.write(buffer, read) != read)
            return false;
    }
}

bool copyFolderInto(const QString& source, const QString& target, qint64& budget,
                    const std::atomic<bool>& cancelled)
{
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (cancelled)
            return false;
        const QString from = it.next();
        const QString to = target + u'/' + QDir(source).relativeFilePath(from);
        const QFileInfo info = it.fileInfo();
        bool ok = true;
        // Tested first because isDir and isFile follow links. Sockets, FIFOs and devices match no
        // branch and are skipped without failing the copy.
        if (info.isSymLink())
            ok = QFile::link(info.symLinkTarget(), to);
        else if (info.isDir())
            ok = QDir().mkpath(to);
        else if (info.isFile())
            ok = QFile(to).open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                 copyFileInto(from, to, budget, cancelled);
        if (!ok)
            return false;
    }
    return true;
}

void removeCopy(const QString& path)
{
    const QFileInfo info(path);
    // isDir is also true for a link to a folder; there only the link goes, not the contents of its
    // target.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace ShelfCopies
