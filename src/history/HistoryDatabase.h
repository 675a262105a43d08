// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipRecords.h"
#include "history/EntryMatches.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// One change of the history as the database takes it: the entry as it is
// after the change (for a removal only its id counts).
struct HistoryChange
{
    enum class Kind
    {
        insertFront, // a new entry, in front of every other
        insertBack,  // an imported entry, behind every other
        moveFront,   // copied again: in front, with its new date and application
        setPinned,
        setOcr,
        remove,
    };
    Kind kind;
    ClipRecord entry;
};

// "history.sqlite" in the data folder: the entries in the history's order
// (newest first), each change one transaction. Write-ahead logging with
// normal synchronisation: a killed program loses nothing that was
// committed, a power cut at most the last changes. Opened on one thread and
// then used by one thread at a time.
class HistoryDatabase
{
public:
    // Why a database could not be opened or read.
    struct Failure
    {
        QString reason;
        // Not a history database this program can read: not a database,
        // damaged, or written by a later version. Else the trouble may pass
        // (no access, the disk).
        bool damaged = false;
    };

    // Absent with the reason when the file cannot be opened or is not a
    // history database this program can read; the file is left as it is.
    static std::unique_ptr<HistoryDatabase> open(const QString& path, Failure* failure);
    // A second connection to an opened database, for reading only.
    static std::unique_ptr<HistoryDatabase> openToRead(const QString& path);

    // Texts are searchable up to this many characters; a longer one is
    // indexed by its beginning.
    static constexpr qsizetype indexedLength = 256 * 1024;
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    // The history's order, which is all a start reads of it.
    struct Order
    {
        QList<QUuid> ids; // newest first
        QSet<QUuid> pinned;
        QSet<QUuid> nonText; // pictures and files
    };

    // Every entry, newest first; absent with the reason when it cannot be read.
    std::optional<QList<ClipItem>> loadAll(Failure* failure = nullptr) const;
    // The order alone; absent with the reason when it cannot be read.
    std::optional<Order> loadOrder(Failure* failure = nullptr) const;
    // One entry; absent when there is none of this id (or it cannot be read).
    std::optional<ClipItem> load(const QUuid& id) const;
    // The entries whose de-duplication key is `hash`.
    QList<QUuid> withHash(const QString& hash) const;
    // The names of every entry's picture file.
    QSet<QString> imageNames() const;
    // The entries whose text is longer than the index holds.
    QSet<QUuid> longTexts() const;
    // All the changes or none; the reason on failure, empty on success.
    QString apply(const QList<HistoryChange>& changes);
    // Merges the search index into one piece after many entries went in at
    // once; left as it is, every later change rewrites the index's large
    // table of contents. False when SQLite refused.
    bool compactSearch();
    // Rewrites the file without its free pages and empties the journal, so
    // that the text of removed entries does not linger on disk. False when
    // SQLite refused.
    bool wipeRemoved();
    // The entries whose text, application or recognised text (each folded
    // by TextSearch::fold) holds `folded`, a folded query; absent when the
    // database cannot answer. A query of fewer than three characters, which
    // the index cannot find, reads every entry.
    std::optional<EntryMatches> matching(const QString& folded) const;

private:
    explicit HistoryDatabase(sqlite3* db) : m_db(db) {}
    QString createSchema();
    // Prepared once and kept until the database closes; null when SQLite refused it.
    sqlite3_stmt* prepared(const char* sql) const;
    // One change; false when the database refused it.
    bool write(const HistoryChange& change);
    // Runs `sql`, which sets one column of the entry's search row to `text` folded.
    bool setSearchable(const char* sql, const std::optional<QString>& text, const ClipItem& item);
    // The share of the newest entries that hold `folded`, 0 without entries.
    double shareHolding(const QString& folded) const;

    sqlite3* m_db;
    mutable QHash<const char*, sqlite3_stmt*> m_statements;
};
