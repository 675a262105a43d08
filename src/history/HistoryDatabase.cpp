// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryDatabase.h"

#include "base/UuidText.h"
#include "history/TextSearch.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int schemaVersion = 1;

// The list's order is `position` (the front has the highest); texts live in
// a table of their own, so pinning or moving a huge entry rewrites a small
// row, not its text.
constexpr const char* schema[] = {
    "CREATE TABLE entry("
    " position INTEGER NOT NULL UNIQUE,"
    " id TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " hash TEXT NOT NULL,"
    " date INTEGER NOT NULL,"
    " pinned INTEGER NOT NULL,"
    " app TEXT,"
    " app_bundle TEXT,"
    " image_name TEXT,"
    " image_width REAL,"
    " image_height REAL)",
    "CREATE INDEX entry_id ON entry(id)",
    "CREATE INDEX IF NOT EXISTS entry_hash ON entry(hash)",
    "CREATE TABLE body("
    " entry INTEGER PRIMARY KEY,"
    " text TEXT,"
    " ocr_text TEXT)",
    // Substring search: trigrams of the texts as TextSearch folds them
    // (full case folding, which SQLite's own folding is not), one row per
    // entry under the entry's rowid. Without positions (GLOB checks the
    // text itself), which halves what a copy writes.
    ("CREATE VIRTUAL TABLE search USING fts5(text, app, ocr,"
     " tokenize = 'trigram case_sensitive 1', detail = none)"),
};

std::optional<QString> searchable(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    if (text->size() > HistoryDatabase::indexedLength)
        return TextSearch::fold(text->first(HistoryDatabase::indexedLength));
    return TextSearch::fold(*text);
}

// The system's own words where the system refused (a full disk, a folder
// gone read-only), else SQLite's.
QString lastError(sqlite3* db)
{
    const int code = sqlite3_errcode(db);
    // SQLite keeps no errno for a full disk.
    const int systemError = code == SQLITE_FULL ? ENOSPC : sqlite3_system_errno(db);
    if (systemError != 0 &&
        (code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN))
        return QString::fromLocal8Bit(std::strerror(systemError));
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// A prepared statement, reset for its next use when this goes.
class Statement
{
public:
    explicit Statement(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    ~Statement()
    {
        if (!m_stmt)
            return;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return m_stmt; }
    bool valid() const { return m_stmt; }

    void bind(int index, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, const std::optional<QString>& text)
    {
        if (text)
            bind(index, *text);
        else
            sqlite3_bind_null(m_stmt, index);
    }
    void bind(int index, qint64 value) { sqlite3_bind_int64(m_stmt, index, value); }
    void bind(int index, std::optional<double> value)
    {
        if (value)
            sqlite3_bind_double(m_stmt, index, *value);
        else
            sqlite3_bind_null(m_stmt, index);
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE; }

    std::optional<QString> text(int column) const
    {
        if (sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
            return std::nullopt;
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(m_stmt, column));
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    std::optional<double> real(int column) const
    {
        if (sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
            return std::nullopt;
        return sqlite3_column_double(m_stmt, column);
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

QString idText(const ClipItem& item)
{
    return item.id.toString(QUuid::WithoutBraces);
}

// What no waiting mends: the file is not a database, or not a sound one.
bool isDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_SCHEMA ||
           primary == SQLITE_ERROR;
}

bool run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

sqlite3_stmt* HistoryDatabase::prepared(const char* sql) const
{
    sqlite3_stmt*& stmt = m_statements[sql];
    if (!stmt)
        sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return stmt;
}

bool HistoryDatabase::setSearchable(const char* sql, const std::optional<QString>& text,
                                    const ClipItem& item)
{
    Statement search(prepared(sql));
    search.bind(1, searchable(text));
    search.bind(2, idText(item));
    return search.step() == SQLITE_DONE;
}

bool HistoryDatabase::write(const HistoryChange& change)
{
    sqlite3* db = m_db;
    const ClipItem& item = *change.entry;
    switch (change.kind) {
    case HistoryChange::Kind::insertFront:
    case HistoryChange::Kind::insertBack: {
        Statement entry(prepared(
            change.kind == HistoryChange::Kind::insertFront
                ? "INSERT INTO entry(position, id, kind, hash, date, pinned, app, app_bundle,"
                  " image_name, image_width, image_height)"
                  " VALUES(coalesce((SELECT max(position) FROM entry), 0) + 1,"
                  " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                : "INSERT INTO entry(position, id, kind, hash, date, pinned, app, app_bundle,"
                  " image_name, image_width, image_height)"
                  " VALUES(coalesce((SELECT min(position) FROM entry), 0) - 1,"
                  " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        entry.bind(1, idText(item));
        entry.bind(2, clipKindName(item.kind));
        entry.bind(3, item.hash);
        entry.bind(4, item.date.toMSecsSinceEpoch());
        entry.bind(5, qint64(item.pinned));
        entry.bind(6, item.app);
        entry.bind(7, item.appBundle);
        entry.bind(8, item.imageName);
        entry.bind(9, item.imageSize ? std::optional(item.imageSize->width) : std::nullopt);
        entry.bind(10, item.imageSize ? std::optional(item.imageSize->height) : std::nullopt);
        if (entry.step() != SQLITE_DONE)
            return false;
        const qint64 rowid = sqlite3_last_insert_rowid(db);
        Statement search(prepared("INSERT INTO search(rowid, text, app, ocr) VALUES(?, ?, ?, ?)"));
        search.bind(1, rowid);
        search.bind(2, searchable(item.text));
        search.bind(3, searchable(item.app));
        search.bind(4, searchable(item.ocrText));
        if (search.step() != SQLITE_DONE)
            return false;
        if (!item.text && !item.ocrText)
            return true;
        Statement body(prepared("INSERT INTO body(entry, text, ocr_text) VALUES(?, ?, ?)"));
        body.bind(1, rowid);
        body.bind(2, item.text);
        body.bind(3, item.ocrText);
        return body.step() == SQLITE_DONE;
    }
    case HistoryChange::Kind::moveFront: {
        Statement moved(prepared("UPDATE entry SET position ="
                                 " (SELECT max(position) FROM entry) + 1, date = ?, app = ?,"
                                 " app_bundle = ? WHERE id = ?"));
        moved.bind(1, item.date.toMSecsSinceEpoch());
        moved.bind(2, item.app);
        moved.bind(3, item.appBundle);
        moved.bind(4, idText(item));
        return moved.step() == SQLITE_DONE &&
               setSearchable("UPDATE search SET app = ?"
                             " WHERE rowid = (SELECT rowid FROM entry WHERE id = ?)",
                             item.app, item);
    }
    case HistoryChange::Kind::setPinned: {
        Statement pinned(prepared("UPDATE entry SET pinned = ? WHERE id = ?"));
        pinned.bind(1, qint64(item.pinned));
        pinned.bind(2, idText(item));
        return pinned.step() == SQLITE_DONE;
    }
    case HistoryChange::Kind::setOcr: {
        Statement ocr(prepared("INSERT INTO body(entry, ocr_text)"
                               " SELECT rowid, ? FROM entry WHERE id = ?"
                               " ON CONFLICT(entry) DO UPDATE SET ocr_text = excluded.ocr_text"));
        ocr.bind(1, item.ocrText);
        ocr.bind(2, idText(item));
        return ocr.step() == SQLITE_DONE &&
               setSearchable("UPDATE search SET ocr = ?"
                             " WHERE rowid = (SELECT rowid FROM entry WHERE id = ?)",
                             item.ocrText, item);
    }
    case HistoryChange::Kind::remove: {
        Statement search(
            prepared("DELETE FROM search WHERE rowid IN (SELECT rowid FROM entry WHERE id = ?)"));
        search.bind(1, idText(item));
        if (search.step() != SQLITE_DONE)
            return false;
        Statement body(
            prepared("DELETE FROM body WHERE entry IN (SELECT rowid FROM entry WHERE id = ?)"));
        body.bind(1, idText(item));
        Statement entry(prepared("DELETE FROM entry WHERE id = ?"));
        entry.bind(1, idText(item));
        return body.step() == SQLITE_DONE && entry.step() == SQLITE_DONE;
    }
    }
    return false;
}

std::unique_ptr<HistoryDatabase> HistoryDatabase::open(const QString& path, Failure* failure)
{
    const auto fail = [failure](sqlite3* db) {
        failure->reason = db ? lastError(db) : QStringLiteral("out of memory");
        failure->damaged = db && isDamage(sqlite3_errcode(db));
        return nullptr;
    };
    // Created private before SQLite makes it: its journal files take its mode.
    if (!QFile::exists(path)) {
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly) ||
            !created.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            failure->reason = created.errorString();
            return nullptr;
        }
    }
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        fail(db);
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<HistoryDatabase> opened(new HistoryDatabase(db));
    // A reader that opened it first (after a crash it rebuilds the journal's
    // index) holds it for a moment: waited for, never taken for damage.
    sqlite3_busy_timeout(db, 5000);
    // The first read finds out whether this is a database at all.
    qint64 found = 0;
    {
        Statement version(opened->prepared("PRAGMA user_version"));
        if (version.step() != SQLITE_ROW)
            return fail(db);
        found = version.integer(0);
    }
    // Small pages: a copy changes a row in each of a few B-trees, and each
    // changed page is written whole to the journal.
    if (found == 0 && !run(db, "PRAGMA page_size = 1024"))
        return fail(db);
    if (found > schemaVersion) {
        failure->reason = QStringLiteral("written by a later version (schema %1)").arg(found);
        failure->damaged = true;
        return nullptr;
    }
    // The journal shrinks back after a large entry went through it.
    if (!run(db, "PRAGMA journal_mode = WAL") || !run(db, "PRAGMA synchronous = NORMAL") ||
        !run(db, "PRAGMA journal_size_limit = 4194304"))
        return fail(db);
    // Copying again finds the entry by its key; databases of the first
    // version were made without this index.
    if (found == schemaVersion && !run(db, "CREATE INDEX IF NOT EXISTS entry_hash ON entry(hash)"))
        return fail(db);
    if (found == 0) {
        if (const QString problem = opened->createSchema(); !problem.isEmpty()) {
            failure->reason = problem;
            return nullptr;
        }
    }
    return opened;
}

HistoryDatabase::~HistoryDatabase()
{
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

QString HistoryDatabase::createSchema()
{
    if (!run(m_db, "BEGIN IMMEDIATE"))
        return lastError(m_db);
    for (const char* sql : schema) {
        if (!run(m_db, sql)) {
            const QString failure = lastError(m_db);
            run(m_db, "ROLLBACK");
            return failure;
        }
    }
    const QByteArray setVersion = "PRAGMA user_version = " + QByteArray::number(schemaVersion);
    if (!run(m_db, setVersion.constData()) || !run(m_db, "COMMIT")) {
        const QString failure = lastError(m_db);
        run(m_db, "ROLLBACK");
        return failure;
    }
    return {};
}

namespace {

constexpr const char* entryColumns =
    "SELECT e.id, e.kind, e.hash, e.date, e.pinned, e.app, e.app_bundle,"
    " e.image_name, e.image_width, e.image_height, b.text, b.ocr_text"
    " FROM entry e LEFT JOIN body b ON b.entry = e.rowid";

// The entry in the row `rows` stands on (its columns as entryColumns
// names them); absent when it is not one this program knows.
std::optional<ClipItem> readEntry(const Statement& rows)
{
    ClipItem item;
    item.id = QUuid::fromString(rows.text(0).value_or(QString()));
    const auto kind = clipKindFromName(rows.text(1).value_or(QString()));
    if (item.id.isNull() || !kind)
        return std::nullopt;
    item.kind = *kind;
    item.hash = rows.text(2).value_or(QString());
    item.date = QDateTime::fromMSecsSinceEpoch(rows.integer(3), Qt::UTC);
    item.pinned = rows.integer(4) != 0;
    item.app = rows.text(5);
    item.appBundle = rows.text(6);
    item.imageName = rows.text(7);
    const auto width = rows.real(8), height = rows.real(9);
    if (width && height)
        item.imageSize = PixelSize{*width, *height};
    item.text = rows.text(10);
    item.ocrText = rows.text(11);
    return item;
}

// The ids as this program writes them are read by the data files' own
// reader: QUuid's general parser takes a third of a start of 100,000 entries.
QUuid uuidAt(const Statement& rows, int column)
{
    const std::string_view text(
        reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), column)),
        size_t(sqlite3_column_bytes(rows.get(), column)));
    if (const auto id = UuidText::parse(text))
        return *id;
    return QUuid::fromString(QLatin1StringView(text.data(), qsizetype(text.size())));
}

} // namespace

std::optional<QList<ClipItem>> HistoryDatabase::loadAll(Failure* failure) const
{
    const auto fail = [&](QString reason, bool damaged) {
        if (failure)
            *failure = {std::move(reason), damaged};
        return std::nullopt;
    };
    static const QByteArray sql = QByteArray(entryColumns) + " ORDER BY e.position DESC";
    Statement rows(prepared(sql.constData()));
    if (!rows.valid())
        return fail(lastError(m_db), isDamage(sqlite3_errcode(m_db)));
    QList<ClipItem> items;
    int status;
    while ((status = rows.step()) == SQLITE_ROW) {
        auto item = readEntry(rows);
        if (!item)
            return fail(QStringLiteral("an entry of unknown kind"), true);
        items.append(*std::move(item));
    }
    if (status != SQLITE_DONE)
        return fail(lastError(m_db), isDamage(status));
    return items;
}

std::optional<HistoryDatabase::Order> HistoryDatabase::loadOrder(Failure* failure) const
{
    const auto fail = [&](QString reason, bool damaged) {
        if (failure)
            *failure = {std::move(reason), damaged};
        return std::nullopt;
    };
    // The table in its own order and then sorted: a walk of the position
    // index would look up every row apart, which takes twice as long.
    Statement rows(prepared("SELECT position, id, kind, pinned FROM entry"));
    if (!rows.valid())
        return fail(lastError(m_db), isDamage(sqlite3_errcode(m_db)));
    std::vector<std::pair<qint64, QUuid>> positions;
    Order order;
    int status;
    while ((status = rows.step()) == SQLITE_ROW) {
        const QUuid id = uuidAt(rows, 1);
        // Nearly every entry is a text: its kind is read without a string.
        const QByteArrayView kindName(
            reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 2)),
            sqlite3_column_bytes(rows.get(), 2));
        const auto kind = kindName == "text" ? std::optional(ClipKind::text)
                                             : clipKindFromName(QString::fromUtf8(kindName));
        if (id.isNull() || !kind)
            return fail(QStringLiteral("an entry of unknown kind"), true);
        positions.emplace_back(rows.integer(0), id);
        if (*kind != ClipKind::text)
            order.nonText.insert(id);
        if (rows.integer(3) != 0)
            order.pinned.insert(id);
    }
    if (status != SQLITE_DONE)
        return fail(lastError(m_db), isDamage(status));
    std::sort(positions.begin(), positions.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    order.ids.reserve(qsizetype(positions.size()));
    for (const auto& [position, id] : positions)
        order.ids.append(id);
    // The pages read stay cached otherwise: only the start needed them.
    sqlite3_db_release_memory(m_db);
    return order;
}

std::optional<ClipItem> HistoryDatabase::load(const QUuid& id) const
{
    static const QByteArray sql = QByteArray(entryColumns) + " WHERE e.id = ?";
    Statement rows(prepared(sql.constData()));
    rows.bind(1, id.toString(QUuid::WithoutBraces));
    if (rows.step() != SQLITE_ROW)
        return std::nullopt;
    return readEntry(rows);
}

QList<QUuid> HistoryDatabase::withHash(const QString& hash) const
{
    Statement rows(prepared("SELECT id FROM entry WHERE hash = ?"));
    rows.bind(1, hash);
    QList<QUuid> found;
    while (rows.step() == SQLITE_ROW)
        found.append(uuidAt(rows, 0));
    return found;
}

QSet<QString> HistoryDatabase::imageNames() const
{
    Statement rows(prepared("SELECT image_name FROM entry WHERE image_name IS NOT NULL"));
    QSet<QString> names;
    while (rows.step() == SQLITE_ROW)
        names.insert(rows.text(0).value_or(QString()));
    return names;
}

QSet<QUuid> HistoryDatabase::longTexts() const
{
    Statement rows(prepared("SELECT e.id FROM entry e JOIN body b ON b.entry = e.rowid"
                            " WHERE length(b.text) > ?"));
    rows.bind(1, qint64(indexedLength));
    QSet<QUuid> found;
    while (rows.step() == SQLITE_ROW)
        found.insert(uuidAt(rows, 0));
    return found;
}

QString HistoryDatabase::apply(const QList<HistoryChange>& changes)
{
    if (!run(m_db, "BEGIN IMMEDIATE"))
        return lastError(m_db);
    for (const HistoryChange& change : changes) {
        if (!write(change)) {
            const QString failure = lastError(m_db);
            run(m_db, "ROLLBACK");
            return failure;
        }
    }
    if (!run(m_db, "COMMIT")) {
        const QString failure = lastError(m_db);
        run(m_db, "ROLLBACK");
        return failure;
    }
    return {};
}

std::unique_ptr<HistoryDatabase> HistoryDatabase::openToRead(const QString& path)
{
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 1000);
    // A search reads the whole index: mapped, its pages are the kernel's
    // cache, read without a copy each and given back when memory is short,
    // where SQLite's own cache would keep a few MB of them for good.
    run(db, "PRAGMA mmap_size = 1073741824");
    return std::unique_ptr<HistoryDatabase>(new HistoryDatabase(db));
}

std::optional<EntryMatches> HistoryDatabase::matching(const QString& folded) const
{
    QString pattern = u"*"_s;
    for (const QChar c : folded) {
        if (c == u'*' || c == u'?' || c == u'[')
            pattern += u'[' + c + u']';
        else
            pattern += c;
    }
    pattern += u'*';
    // Every row is read for one or two characters, which have no trigram
    // to look up (and SQLite 3.40 finds nothing for two outside ASCII), and
    // for a query many entries hold, which the index finds more slowly
    // than a plain read of every row. Else the index, each column by
    // itself: an OR would read every row. A query nearly every entry holds
    // reads out the entries that do not hold it, the fewer.
    //
    // The plain read goes through the index's own table of contents, an
    // ordinary table (through the index's interface every value is copied
    // out, twice as slow), in its order, and looks up only the entries
    // read out. Its conditions are a chain of ANDs, which stops at the
    // first column that holds the query (an OR of values reads all three);
    // a column without a text (NULL) holds nothing.
    const double share = shareHolding(folded);
    const bool scan = QStringView(folded).toUcs4().size() < 3 || share >= 1.0 / 8;
    EntryMatches found;
    // The newest entries may hold a query far more often than the rest do
    // (a word of the day's work): only a clear majority of them counts.
    found.allButListed = scan && share >= 0.75;
    const char* sql = nullptr;
    if (!scan)
        sql = "SELECT e.id FROM entry e WHERE e.rowid IN ("
              "SELECT rowid FROM search WHERE text GLOB ?1"
              " UNION SELECT rowid FROM search WHERE app GLOB ?1"
              " UNION SELECT rowid FROM search WHERE ocr GLOB ?1)";
    else if (found.allButListed)
        sql = "SELECT e.id FROM search_content s CROSS JOIN entry e ON e.rowid = s.id"
              " WHERE coalesce(instr(s.c0, ?2), 0) = 0 AND coalesce(instr(s.c1, ?2), 0) = 0"
              " AND coalesce(instr(s.c2, ?2), 0) = 0";
    else
        sql = "SELECT e.id FROM search_content s CROSS JOIN entry e ON e.rowid = s.id"
              " WHERE instr(s.c0, ?2) OR instr(s.c1, ?2) OR instr(s.c2, ?2)";
    Statement rows(prepared(sql));
    if (scan)
        rows.bind(2, folded);
    else
        rows.bind(1, pattern);
    int status;
    while ((status = rows.step()) == SQLITE_ROW)
        found.listed.insert(uuidAt(rows, 0));
    if (status != SQLITE_DONE)
        return std::nullopt;
    return found;
}

double HistoryDatabase::shareHolding(const QString& folded) const
{
    // The newest entries tell, in a millisecond: the index's own count
    // would read its whole lists first.
    Statement count(prepared("SELECT count(*),"
                             " total(instr(c0, ?1) OR instr(c1, ?1) OR instr(c2, ?1))"
                             " FROM (SELECT c0, c1, c2 FROM search_content ORDER BY id DESC"
                             " LIMIT 2000)"));
    count.bind(1, folded);
    if (count.step() != SQLITE_ROW)
        return 0;
    const qint64 sampled = count.integer(0);
    return sampled > 0 ? sqlite3_column_double(count.get(), 1) / double(sampled) : 0;
}

bool HistoryDatabase::compactSearch()
{
    return run(m_db, "INSERT INTO search(search) VALUES('optimize')");
}

bool HistoryDatabase::wipeRemoved()
{
    // The index keeps removed rows' pieces until its segments are merged.
    return compactSearch() && run(m_db, "VACUUM") && run(m_db, "PRAGMA wal_checkpoint(TRUNCATE)");
}
