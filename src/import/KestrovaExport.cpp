// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/KestrovaExport.h"

#include "base/Lang.h"

#include "history/HistoryFile.h"
#include "import/SourceFile.h"
#include "shelf/ShelfFile.h"
#include <QCoreApplication>

namespace KestrovaExport {

// `concealed` stays false for every entry, so a secret in an export can only be found by
// recognition in HistoryIntake.
ImportRead read(const QByteArray& json, const QString& imagesDir)
{
    const std::optional<QList<ClipItem>> items = HistoryFile::decode(json);
    // Tried only once the history decoder has failed, to give a more telling reason; a shelf
    // export is refused all the same.
    if (!items && ShelfFile::decode(json))
        return ImportRefusal{QCoreApplication::translate(
            "KestrovaExport", "this is an export of the shelf: only a running Kestrova takes it")};
    if (!items)
        return ImportRefusal{QCoreApplication::translate(
            "KestrovaExport", "this is not a Kestrova history export (or it is damaged)")};
    ImportedHistory history;
    for (const ClipItem& item : *items) {
        ImportedEntry entry;
        entry.kind = item.kind;
        entry.date = item.date;
        entry.pinned = item.pinned;
        entry.app = item.app;
        switch (item.kind) {
        case ClipKind::text:
            // A missing text becomes an empty one, which the intake then passes over.
            entry.text = item.text.value_or(QString());
            break;
        case ClipKind::files:
            entry.paths = item.paths();
            break;
        case ClipKind::image:
            // With no name or no readable file the picture stays empty, yet the entry is still
            // appended, so that the intake counts it among the unreadable pictures instead of
            // losing it silently.
            if (item.imageName)
                entry.picture = SourceFile::fileIn(imagesDir, *item.imageName);
            entry.ocrText = item.ocrText;
            break;
        }
        history.entries.append(std::move(entry));
    }
    return history;
}

} // namespace KestrovaExport
