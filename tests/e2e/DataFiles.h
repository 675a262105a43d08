// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <sqlite3.h>

// How the soak tests read what the program left on disk, independently of
// the program's own readers.
namespace e2e {

// The JSON array in the file at `path`; absent when it cannot be read or does not parse.
inline std::optional<QJsonArray> jsonArrayIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return document.array();
}

// The history database in the data folder `dir`, read with SQLite alone:
// the entries newest first, each with the keys of the history's JSON form
// that tests look at. Absent when there is no database or it cannot be read.
inline std::optional<QJsonArray> savedHistory(const QString& dir)
{
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/history.sqlite"));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT e.id, e.kind, e.pinned, e.image_name, b.text, b.ocr_text"
                       " FROM entry e LEFT JOIN body b ON b.entry = e.rowid"
                       " ORDER BY e.position DESC",
                       -1, &rows, nullptr);
    QJsonArray entries;
    int status = SQLITE_ERROR;
    const auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, column)),
                                 sqlite3_column_bytes(rows, column));
    };
    while (rows && (status = sqlite3_step(rows)) == SQLITE_ROW) {
        QJsonObject entry{{QStringLiteral("id"), text(0)},
                          {QStringLiteral("kind"), text(1)},
                          {QStringLiteral("pinned"), sqlite3_column_int(rows, 2) != 0}};
        const char* optional[] = {nullptr, nullptr, nullptr, "imageName", "text", "ocrText"};
        for (int column = 3; column < 6; ++column) {
            if (sqlite3_column_type(rows, column) != SQLITE_NULL)
                entry.insert(QLatin1StringView(optional[column]), text(column));
        }
        entries.append(entry);
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    if (status != SQLITE_DONE)
        return std::nullopt;
    return entries;
}

// The same as compact JSON, for tests that look for a piece of it; empty
// without a readable database.
inline QByteArray savedHistoryBytes(const QString& dir)
{
    const auto entries = savedHistory(dir);
    return entries ? QJsonDocument(*entries).toJson(QJsonDocument::Compact) : QByteArray();
}

// Every file under `dir`, relative to it, sorted.
inline QStringList filesUnder(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(dir).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace e2e
