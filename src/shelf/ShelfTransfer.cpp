// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shelf's export and import: its own files copied out to a folder and
// back in, under the same names the drops give them.

#include "shelf/ShelfCopies.h"
#include "shelf/ShelfStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool copyIn(const QString& source, const QString& target)
{
    qint64 budget = ShelfCopies::copyLimitBytes;
    const std::atomic<bool> cancelled{false};
    return QFileInfo(source).isDir()
               ? ShelfCopies::copyFolderInto(source, target, budget, cancelled)
               : ShelfCopies::copyFileInto(source, target, budget, cancelled);
}

} // namespace

QString ShelfStore::copyOwnFilesTo(const QString& folder) const
{
    if (!QDir().mkpath(folder))
        return folder;
    for (const ShelfItem& item : m_items) {
        if (!item.owned || !item.path ||
            QFileInfo::exists(QDir(folder).filePath(QFileInfo(*item.path).fileName())))
            continue;
        const QFileInfo source(*item.path);
        const auto copy = ShelfCopies::createUnique(folder, source.fileName(), source.isDir());
        if (!copy || !copyIn(source.filePath(), *copy))
            return copy.value_or(folder);
    }
    return {};
}

qsizetype ShelfStore::takeIn(const QList<ShelfItem>& exported, const QString& folder)
{
    QList<ShelfItem> taken;
    // Oldest first: each goes to the front.
    for (auto item = exported.crbegin(); item != exported.crend(); ++item) {
        ShelfItem entry = *item;
        entry.id = QUuid::createUuid();
        if (entry.owned) {
            // A bare name only: nothing outside the export's folder is copied in.
            const QString name = QFileInfo(entry.path.value_or(QString())).fileName();
            const QFileInfo source(QDir(folder).filePath(name));
            if (name.isEmpty() || source.isSymLink() || !source.exists())
                continue;
            const auto copy = ShelfCopies::createUnique(m_dir, name, source.isDir());
            if (!copy)
                continue;
            if (!copyIn(source.filePath(), *copy)) {
                ShelfCopies::removeCopy(*copy);
                continue;
            }
            entry.path = *copy;
        }
        taken.append(entry);
    }
    add(taken);
    return taken.size();
}
