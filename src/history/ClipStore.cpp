// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipStore.h"

#include "base/AtomicFile.h"
#include "base/Lang.h"
#include "base/SaveQueue.h"
#include "base/TextPieces.h"
#include "history/HistoryFile.h"
#include "history/ImageDecode.h"
#include "history/Sha256.h"
#include "history/TextRecognizer.h"
#include "history/TextSearch.h"
#include "platform/AppIconSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

constexpr auto saveDelay = 400ms;
// Decoded full-size images kept for the views; a 4K screenshot is about 33 MB.
constexpr qsizetype thumbCacheBytes = 128 * 1024 * 1024;

// Image names come from the history file, which anything may have written:
// only a plain file name may turn into a path.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

} // namespace

ClipStore::ClipStore(QString dir, Settings settings, Clock& clock, const AppIconSource& icons,
                     QObject* parent)
    : QObject(parent), m_dir(std::move(dir)), m_imagesDir(m_dir + u"/images"),
      m_settings(std::move(settings)), m_clock(clock), m_icons(icons),
      m_saveRetry(
          clock, [this] { save(); },
          [this](const QString& problem) { Q_EMIT saveProblemChanged(problem); }),
      m_thumbs(thumbCacheBytes)
{
    // The history holds whatever the user copied: keep it to the user.
    makePrivateFolder(m_dir);
    makePrivateFolder(m_imagesDir);
    load();
}

ClipStore::~ClipStore()
{
    if (m_saveWork)
        save();
    // The queued writes read this store's members.
    SaveQueue::waitForAll();
}

QString ClipStore::hash(QByteArrayView bytes)
{
    Sha256 sha;
    sha.add(bytes);
    return sha.hex();
}

QString ClipStore::hashText(QStringView text)
{
    Sha256 sha;
    forEachTextPiece(text, 1 << 16, [&](QStringView piece) { sha.add(piece.toUtf8()); });
    return sha.hex();
}

QString ClipStore::historyFilePath() const
{
    return m_dir + u"/history.json";
}

QString ClipStore::databasePath() const
{
    return m_dir + u"/history.sqlite";
}

void ClipStore::load()
{
    // Another store of this folder may still be writing it.
    SaveQueue::waitForAll();
    const bool firstStart = !QFileInfo::exists(databasePath());
    if (!openDatabase())
        return; // kept in memory only; every save says why
    if (firstStart)
        importHistoryFile();
    else
        loadDatabase();
    if (!m_database)
        return;
    m_reader = HistoryDatabase::openToRead(databasePath());
    for (const ClipItem& item : std::as_const(m_items)) {
        if (item.text && item.text->size() > HistoryDatabase::indexedLength)
            m_longTexts.insert(item.id);
    }
}

void ClipStore::loadDatabase()
{
    HistoryDatabase::Failure failure;
    auto loaded = m_database->loadAll(&failure);
    if (!loaded) {
        m_database.reset();
        if (!failure.damaged) {
            // Left as it is, and not written this run: every save says why.
            m_databaseProblem = failure.reason;
            return;
        }
        qWarning("kestrova: the history database cannot be read (%s); it is kept aside",
                 qPrintable(failure.reason));
        if (!keepDatabaseAside() || !openDatabase())
            return;
        loaded.emplace();
    }
    QList<ClipRecord> records;
    records.reserve(loaded->size());
    for (ClipItem& item : *loaded)
        records.append(std::make_shared<const ClipItem>(std::move(item)));
    m_items = ClipRecords(std::move(records));
    m_index.rebuild(m_items);
    m_sweepImages = true;
}

bool ClipStore::openDatabase()
{
    const QString path = databasePath();
    HistoryDatabase::Failure failure;
    m_database = HistoryDatabase::open(path, &failure);
    if (!m_database && failure.damaged) {
        qWarning("kestrova: the history database cannot be read (%s); it is kept aside",
                 qPrintable(failure.reason));
        if (keepDatabaseAside())
            m_database = HistoryDatabase::open(path, &failure);
    }
    if (!m_database)
        m_databaseProblem =
            L("не получилось открыть %1: %2", "could not open %1: %2").arg(path, failure.reason);
    return bool(m_database);
}

bool ClipStore::keepDatabaseAside()
{
    // Never build over what could not be read: its journal goes with it.
    const QString path = databasePath();
    for (const char16_t* suffix : {u"-wal", u"-shm"}) {
        if (QFileInfo::exists(path + suffix))
            keepUnreadableFile(path + suffix);
    }
    return keepUnreadableFile(path);
}

void ClipStore::importHistoryFile()
{
    QFile file(historyFilePath());
    if (!file.exists())
        return; // nothing names a picture yet: nothing there is known to be ours
    std::optional<QList<ClipItem>> decoded;
    if (file.open(QIODevice::ReadOnly))
        decoded = HistoryFile::decode(HistoryFile::readPadded(file));
    file.close();
    if (!decoded) {
        qWarning("kestrova: %s cannot be read; it is kept aside", qPrintable(historyFilePath()));
        keepUnreadableFile(historyFilePath());
        return;
    }
    QList<ClipRecord> records;
    records.reserve(decoded->size());
    QList<HistoryChange> changes;
    changes.reserve(decoded->size());
    for (ClipItem& item : *decoded) {
        records.append(std::make_shared<const ClipItem>(std::move(item)));
        changes.prepend({HistoryChange::Kind::insertFront, records.last()});
    }
    if (const QString failure = m_database->apply(changes); !failure.isEmpty()) {
        // The file stays where it is for the next start to try again.
        qWarning("kestrova: %s was not imported: %s", qPrintable(historyFilePath()),
                 qPrintable(failure));
        m_database.reset();
        QFile::remove(databasePath());
        m_databaseProblem = failure;
        return;
    }
    // Later copies then write a few kilobytes each, not a hundred.
    m_database->compactSearch();
    QFile::remove(historyFilePath() + u".imported");
    QFile::rename(historyFilePath(), historyFilePath() + u".imported");
    m_items = ClipRecords(std::move(records));
    m_index.rebuild(m_items);
    m_sweepImages = true;
}

int ClipStore::maxItems() const
{
    return m_settings.maxItems();
}

void ClipStore::setMaxItems(int limit)
{
    m_settings.set(QLatin1StringView(SettingsKey::maxItems), limit);
    trim();
    changed();
}

std::optional<ClipItem> ClipStore::addImage(const ClipItem& item, const QByteArray& imageBytes)
{
    const auto path = imageURL(item);
    if (!path)
        return std::nullopt;
    const ClipItem* existing = m_index.byHash(item.hash);
    if (!existing || !QFileInfo::exists(*path)) {
        const QString failure = writeFileAtomically(*path, imageBytes);
        if (!failure.isEmpty()) {
            qWarning("kestrova: a copied picture was not recorded: %s", qPrintable(failure));
            return std::nullopt;
        }
        m_thumbs.remove(*item.imageName);
    }
    return add(item);
}

ClipItem ClipStore::add(const ClipItem& item)
{
    if (const ClipItem* existing = m_index.byHash(item.hash)) {
        ClipItem again = *existing;
        again.date = m_clock.now();
        if (item.app) {
            again.app = item.app;
            again.appBundle = item.appBundle;
        }
        const qsizetype index = indexOf(existing);
        replaceAt(index, std::move(again));
        moveToFront(index);
        record(HistoryChange::Kind::moveFront, m_items.record(0));
        // A copy: whoever hears of the change may change the list again.
        ClipItem front = m_items.first();
        changed();
        return front;
    }

    m_items.records().prepend(std::make_shared<const ClipItem>(item));
    m_index.add(&m_items.first());
    record(HistoryChange::Kind::insertFront, m_items.record(0));
    trim();
    changed();
    return item;
}

void ClipStore::bump(const QUuid& id)
{
    const qsizetype index = update(id, [this](ClipItem& item) { item.date = m_clock.now(); });
    if (index < 0)
        return;
    moveToFront(index);
    record(HistoryChange::Kind::moveFront, m_items.record(0));
    changed();
}

std::optional<ClipItem> ClipStore::setOCR(const QUuid& id, const QString& text)
{
    const qsizetype index = update(id, [&text](ClipItem& item) { item.ocrText = text; });
    if (index < 0)
        return std::nullopt;
    record(HistoryChange::Kind::setOcr, m_items.record(index));
    ClipItem updated = m_items[index];
    changed();
    return updated;
}

void ClipStore::togglePin(const QUuid& id)
{
    const qsizetype index = update(id, [](ClipItem& item) { item.pinned = !item.pinned; });
    if (index < 0)
        return;
    record(HistoryChange::Kind::setPinned, m_items.record(index));
    changed();
}

void ClipStore::deleteItem(const QUuid& id)
{
    const qsizetype index = indexOf(m_index.byId(id));
    if (index < 0)
        return;
    removeFiles(m_items[index]);
    removeAt(index);
    changed();
}

void ClipStore::clear(bool keepPinned)
{
    QList<ClipRecord> kept;
    for (const ClipRecord& entry : m_items.records()) {
        if (keepPinned && entry->pinned) {
            kept.append(entry);
        } else {
            removeFiles(*entry);
            record(HistoryChange::Kind::remove, entry);
        }
    }
    m_items = ClipRecords(std::move(kept));
    m_index.rebuild(m_items);
    changed();
}

std::optional<QString> ClipStore::imageURL(const ClipItem& item) const
{
    if (!item.imageName || !isPlainFileName(*item.imageName))
        return std::nullopt;
    return m_imagesDir + u'/' + *item.imageName;
}

std::optional<QImage> ClipStore::image(const ClipItem& item) const
{
    const auto path = imageURL(item);
    if (!path)
        return std::nullopt;
    if (const QImage* cached = m_thumbs.object(*item.imageName))
        return *cached;
    const QImage decoded = ImageDecode::fromFile(*path);
    if (decoded.isNull())
        return std::nullopt; // not cached: the file may appear later
    m_thumbs.insert(*item.imageName, new QImage(decoded), decoded.sizeInBytes());
    return decoded;
}

std::optional<QImage> ClipStore::appIcon(const ClipItem& item) const
{
    if (!item.appBundle)
        return std::nullopt;
    if (const auto cached = m_appIcons.constFind(*item.appBundle); cached != m_appIcons.cend())
        return *cached;
    auto icon = m_icons.icon(*item.appBundle);
    if (icon)
        m_appIcons.insert(*item.appBundle, *icon);
    return icon;
}

void ClipStore::recognizeIfNeeded(const ClipItem& item, std::function<void(const ClipItem&)> done)
{
    if (!m_settings.flag(SettingsKey::ocr) || !m_recognizer)
        return;
    if (item.kind != ClipKind::image || item.ocrText || m_ocrPending.contains(item.id))
        return;
    const auto path = imageURL(item);
    if (!path)
        return;
    m_ocrPending.insert(item.id);
    m_recognizer->recognize(*path, this,
                            [this, id = item.id, done](const std::optional<QString>& text) {
                                m_ocrPending.remove(id);
                                // No language data: the entry waits, unmarked, for a later
                                // backfill.
                                if (!text)
                                    return;
                                // An entry deleted in the meantime gets nothing.
                                const auto updated = setOCR(id, *text);
                                if (updated && done)
                                    done(*updated);
                            });
}

void ClipStore::backfillOCR()
{
    const ClipRecords snapshot = m_items;
    for (const ClipItem& item : snapshot)
        recognizeIfNeeded(item);
}

void ClipStore::record(HistoryChange::Kind kind, const ClipRecord& entry)
{
    m_unsaved.append({kind, entry});
    m_unconfirmed.insert(entry->id, ++m_changes);
    if (kind == HistoryChange::Kind::remove)
        m_longTexts.remove(entry->id);
    else if (kind == HistoryChange::Kind::insertFront && entry->text &&
             entry->text->size() > HistoryDatabase::indexedLength)
        m_longTexts.insert(entry->id);
}

std::optional<QSet<QUuid>> ClipStore::matching(const TextSearch& search) const
{
    if (!m_reader)
        return std::nullopt;
    auto found = m_reader->matching(search.folded());
    if (!found)
        return std::nullopt;
    const auto decide = [&](const QUuid& id) {
        const ClipItem* item = m_index.byId(id);
        const auto holds = [&](const std::optional<QString>& text) {
            return text && search.foundIn(*text);
        };
        if (item && (holds(item->text) || holds(item->app) || holds(item->ocrText)))
            found->insert(id);
        else
            found->remove(id);
    };
    for (auto it = m_unconfirmed.keyBegin(); it != m_unconfirmed.keyEnd(); ++it)
        decide(*it);
    for (const QUuid& id : m_longTexts) {
        if (!found->contains(id))
            decide(id);
    }
    return found;
}

void ClipStore::changed()
{
    ++m_revision;
    scheduleSave();
    Q_EMIT itemsChanged();
}

void ClipStore::scheduleSave()
{
    m_saveWork = m_clock.after(saveDelay, [this] { save(); });
}

void ClipStore::save()
{
    m_saveWork.reset();
    // A retry posts nothing new: what failed is still waiting on the save thread.
    SaveQueue::post([this, changes = std::exchange(m_unsaved, {}), upTo = m_changes]() mutable {
        const QString failure = write(std::move(changes));
        // Dropped with the store: its destructor waits for this write.
        QMetaObject::invokeMethod(
            this,
            [this, failure, upTo] {
                if (failure.isEmpty())
                    m_unconfirmed.removeIf([upTo](auto entry) { return entry.value() <= upTo; });
                m_saveRetry.finished(failure);
            },
            Qt::QueuedConnection);
    });
}

void ClipStore::saveNow()
{
    save();
    SaveQueue::waitForAll();
}

// On the save queue's thread.
QString ClipStore::write(QList<HistoryChange> changes)
{
    if (!m_database)
        return m_databaseProblem;
    // A failed transaction changed nothing: it is tried again, in order,
    // with what came after it.
    m_unwritten += std::move(changes);
    if (m_unwritten.isEmpty())
        return {};
    const QString failure = m_database->apply(m_unwritten);
    if (failure.isEmpty())
        m_unwritten.clear();
    return failure;
}

void ClipStore::trim()
{
    qsizetype unpinned = std::count_if(m_items.cbegin(), m_items.cend(),
                                       [](const ClipItem& item) { return !item.pinned; });
    const int limit = maxItems();
    for (qsizetype i = m_items.size() - 1; i >= 0 && unpinned > limit; --i) {
        if (m_items[i].pinned)
            continue;
        removeFiles(m_items[i]);
        removeAt(i);
        --unpinned;
    }
    if (std::exchange(m_sweepImages, false))
        removeUnnamedImages();
}

void ClipStore::removeUnnamedImages()
{
    QSet<QString> named;
    for (const ClipItem& item : std::as_const(m_items)) {
        if (item.imageName)
            named.insert(*item.imageName);
    }
    // Only names this program gives, pictures and the temporary files of an
    // interrupted write: the folder may be the user's own (a data folder
    // pointed at a home or shared folder).
    static const QRegularExpression own(
        QStringLiteral(R"(^[0-9a-f]{24}\.png(?:\.[A-Za-z0-9]{6})?$)"));
    const QFileInfoList files =
        QDir(m_imagesDir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (!named.contains(name) && !file.isSymLink() && own.match(name).hasMatch())
            QFile::remove(file.filePath());
    }
}

void ClipStore::removeFiles(const ClipItem& item)
{
    if (const auto path = imageURL(item))
        QFile::remove(*path);
    if (item.imageName)
        m_thumbs.remove(*item.imageName);
}

qsizetype ClipStore::update(const QUuid& id, const std::function<void(ClipItem&)>& change)
{
    const qsizetype index = indexOf(m_index.byId(id));
    if (index < 0)
        return -1;
    ClipItem changed = m_items[index];
    change(changed);
    replaceAt(index, std::move(changed));
    return index;
}

qsizetype ClipStore::indexOf(const ClipItem* item) const
{
    if (!item)
        return -1;
    const QList<ClipRecord>& records = m_items.records();
    const auto found = std::find_if(records.cbegin(), records.cend(),
                                    [item](const ClipRecord& r) { return r.get() == item; });
    return found != records.cend() ? found - records.cbegin() : -1;
}

void ClipStore::replaceAt(qsizetype index, ClipItem changed)
{
    ClipRecord& slot = m_items.records()[index];
    const ClipRecord before =
        std::exchange(slot, std::make_shared<const ClipItem>(std::move(changed)));
    m_index.replace(before.get(), slot.get());
}

void ClipStore::removeAt(qsizetype index)
{
    const ClipRecord gone = m_items.records().takeAt(index);
    record(HistoryChange::Kind::remove, gone);
    m_index.remove(gone.get(), m_items);
}

void ClipStore::moveToFront(qsizetype index)
{
    // Shifts only the pointers in front of it; taking it out and prepending
    // would move the whole tail of a long history.
    QList<ClipRecord>& records = m_items.records();
    std::rotate(records.begin(), records.begin() + index, records.begin() + index + 1);
    m_index.moveToFront(records.first().get());
}
