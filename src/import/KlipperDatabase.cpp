// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/KlipperDatabase.h"

#include "base/Lang.h"

#include "import/SourceFile.h"
#include "import/UriList.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sqlite3.h>

namespace KlipperDatabase {

namespace {

ImportRefusal damaged()
{
    return {QCoreApplication::translate(
        "KlipperDatabase", "this is not a Klipper history database (or it is damaged)")};
}

// SQLite will not close a connection that still has statements, so every Statement must be
// destroyed before its Database: declare them after it.
struct CloseDatabase
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The text is fetched first, since that may convert the value and so change its byte count.
// SQLite's buffer lasts only until the next step, so the text is copied out; an SQL NULL gives a
// null string.
QString column(sqlite3_stmt* row, int index)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(row, index)) : QString();
}

// Klipper keeps it in write-ahead mode, whose readers write beside it: a
// copy is read, and the source folder is never touched.
std::optional<QString> copied(const QString& path, const QTemporaryDir& dir)
{
    // The log has to be named after the copy, with "-wal" added, or SQLite would not find it.
    const QString copy = dir.filePath(u"history.sqlite"_qs);
    if (!QFile::copy(path, copy))
        return std::nullopt;
    // The latest changes may be in the log alone. Having no log is fine, but one that cannot be
    // copied refuses the import, as entries could be missing without notice.
    if (QFileInfo::exists(path + u"-wal") && !QFile::copy(path + u"-wal", copy + u"-wal"))
        return std::nullopt;
    return copy;
}

} // namespace

ImportRead read(const QString& path)
{
    // Declared before the database handle, so the folder is removed only after the copy in it has
    // been closed.
    QTemporaryDir dir;
    const auto copy = dir.isValid() ? copied(path, dir) : std::nullopt;
    if (!copy)
        return ImportRefusal{
            QCoreApplication::translate("KlipperDatabase", "cannot be copied to be read")};
    sqlite3* opened = nullptr;
    // Opened for writing so that SQLite can work through the log beside the copy; without the
    // create flag, a missing file is an error and not a new empty database.
    const int status = sqlite3_open_v2(QFile::encodeName(*copy).constData(), &opened,
                                       SQLITE_OPEN_READWRITE, nullptr);
    // Takes ownership before the status is checked, because a failed open can also leave a handle
    // that must be closed.
    Database db(opened);
    if (status != SQLITE_OK)
        return damaged();
    // Early releases of the format had no "starred".
    sqlite3_stmt* prepared = nullptr;
    // Preparing is enough to learn whether the column exists, and the statement is never stepped.
    // On failure the pointer is null, which finalizing accepts.
    const bool starred = sqlite3_prepare_v2(db.get(), "SELECT starred FROM main LIMIT 0", -1,
                                            &prepared, nullptr) == SQLITE_OK;
    sqlite3_finalize(prepared);
    // The constant 0 stands in for a missing column, so index 4 can be read either way and gives
    // "not pinned". The sorting provides the newest-first order ImportedHistory promises.
    const QByteArray sql = QByteArrayLiteral("SELECT uuid, last_used_time, mimetypes, text, ") +
                           (starred ? "starred" : "0") +
                           " FROM main ORDER BY last_used_time DESC, added_time DESC";
    if (sqlite3_prepare_v2(db.get(), sql.constData(), -1, &prepared, nullptr) != SQLITE_OK)
        return damaged();
    Statement rows(prepared);
    if (sqlite3_prepare_v2(db.get(), "SELECT mimetype, data_uuid FROM aux WHERE uuid = ?", -1,
                           &prepared, nullptr) != SQLITE_OK)
        return damaged();
    Statement aux(prepared);

    // Found from the original path, since only the database and its log were copied.
    const QDir data(QFileInfo(path).dir().filePath(u"data"_qs));
    ImportedHistory history;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const QString uuid = column(rows.get(), 0);
        // Each format's bytes are in data/<entry>/<data>; no other file is read.
        QHash<QString, QByteArray> formats;
        // A statement that has been stepped must be reset before it takes a new binding.
        sqlite3_reset(aux.get());
        const QByteArray id = uuid.toUtf8();
        sqlite3_bind_text(aux.get(), 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(aux.get()) == SQLITE_ROW) {
            // The id comes from the database and is used as a folder name, so it has to be a bare
            // one: "a/b" has the file name "b", does not match, and none of its formats are
            // loaded.
            const QString entryFolder = QFileInfo(uuid).fileName() == uuid && uuid != u".."
                                            ? data.filePath(uuid)
                                            : QString();
            if (!entryFolder.isEmpty())
                formats.insert(column(aux.get(), 0),
                               SourceFile::fileIn(entryFolder, column(aux.get(), 1)));
        }
        ImportedEntry entry;
        // The column holds seconds with a fraction: 1700000000.5 becomes 1700000000500
        // milliseconds.
        entry.date = QDateTime::fromMSecsSinceEpoch(
            qint64(sqlite3_column_double(rows.get(), 1) * 1000), Qt::UTC);
        entry.pinned = sqlite3_column_int(rows.get(), 4) != 0;
        // The order decides for entries with several formats: local files win over a picture, and
        // a picture over text. A URI list without local files falls through to the later cases.
        const QStringList types = column(rows.get(), 2).split(u',');
        if (types.contains(u"text/uri-list"_qs) &&
            !UriList::localPaths(formats.value(u"text/uri-list"_qs)).isEmpty()) {
            entry.kind = ClipKind::files;
            entry.paths = UriList::localPaths(formats.value(u"text/uri-list"_qs));
        } else if (types.contains(u"application/x-qt-image"_qs)) {
            entry.kind = ClipKind::image;
            entry.picture = formats.value(u"application/x-qt-image"_qs);
        } else if (sqlite3_column_type(rows.get(), 3) != SQLITE_NULL) {
            // The text stored as a file is preferred when there is one; otherwise the column's own
            // text is used.
            const QByteArray whole = formats.value(u"text/plain;charset=utf-8"_qs);
            entry.text = whole.isEmpty() ? column(rows.get(), 3) : QString::fromUtf8(whole);
        } else {
            ++history.passedOver;
            continue;
        }
        history.entries.append(std::move(entry));
    }
    // The loop also ends on an error. Only SQLITE_DONE means that every row was read, so a partial
    // history is refused.
    if (step != SQLITE_DONE)
        return damaged();
    return history;
}

} // namespace KlipperDatabase
