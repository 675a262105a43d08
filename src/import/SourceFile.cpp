// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/SourceFile.h"

#include "base/Lang.h"

#include "history/CopiedPicture.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SourceFile {

std::variant<QByteArray, ImportRefusal> read(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportRefusal{QCoreApplication::translate("SourceFile", "cannot be read: %1")
                                 .arg(file.errorString())};
    // Checked before reading, so an oversized file never fills memory. The shift turns bytes into
    // the message's megabytes: the default limit shows as 1024.
    if (file.size() > limit)
        return ImportRefusal{
            QCoreApplication::translate("SourceFile", "too large (over %1 MB)").arg(limit >> 20)};
    QByteArray bytes = file.readAll();
    // readAll() returns whatever it got, so a read that broke off shows only in the file's error
    // state.
    if (file.error() != QFileDevice::NoError)
        return ImportRefusal{QCoreApplication::translate("SourceFile", "cannot be read: %1")
                                 .arg(file.errorString())};
    return bytes;
}

QByteArray fileIn(const QString& folder, const QString& name)
{
    // A bare file name only: "../", an absolute path or a link out are refused.
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..")
        return {};
    const QFileInfo info(QDir(folder).filePath(name));
    // A file of exactly the limit is refused too, and links are turned away before anything is
    // opened.
    if (info.isSymLink() || !info.isFile() || info.size() >= CopiedPicture::byteLimit)
        return {};
    QFile file(info.filePath());
    // A failed open and an empty file look the same to callers.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace SourceFile
