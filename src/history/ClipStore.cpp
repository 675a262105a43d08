// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipStore.h"

#include "base/AtomicFile.h"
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
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

constexpr auto saveDelay = 400ms;
// Decoded full-size images kept for the views; a 4K screenshot is about 33 MB.
constexpr qsizetype thumbCacheBytes = 128 * 1024 * 1024;
// Entries read lately: the rows in sight and around them, and a huge text
// being previewed, which is not read again for every paint.
constexpr qsizetype recentBytes = 48 * 1024 * 1024;

qsizetype bytesOf(const ClipItem& item)
{
    const auto length = [](const std::optional<QString>& text) { return text ? text->size() : 0; };
    return qsizetype(sizeof(ClipItem)) + 2 * (length(item.text) + length(item.ocrText)) + 256;
}

// What a removal needs the database to know: the entry's id.
ClipRecord removal(const QUuid& id)
{
    ClipItem gone;
    gone.id = id;
    return std::make_shared<const ClipItem>(std::move(gone));
}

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
      m_recent(recentBytes), m_thumbs(thumbCacheBytes)
{
    // The history holds whatever the user copied: keep it to the user.
    makePrivateFolder(m_dir);
    makePrivateFolder(m_imagesDir);
    load();
}

ClipStore::~ClipStore()
{
    // A picture that shows a secret is not left for the next run.
    for (const QUuid& id : QList<QUuid>(m_secretPictures.cbegin(), m_secretPictures.cend())) {
        if (const qsizetype index = m_order.indexOf(id); index >= 0)
            removeAt(index);
    }
    if (m_saveWork || !m_unsaved.isEmpty())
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
    if (secretRule() == SecretRule::record)
        markSwept(false); // what is recorded from now on is read again when protection returns
    else if (firstStart || !swept())
        sweepStoredSecrets();
}

void ClipStore::loadDatabase()
{
    HistoryDatabase::Failure failure;
    auto loaded = m_database->loadOrder(&failure);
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
    m_order = std::move(loaded->ids);
    m_pinned = std::move(loaded->pinned);
    m_nonText = std::move(loaded->nonText);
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
        m_databaseProblem = tr("could not open %1: %2").arg(path, failure.reason);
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
    QList<HistoryChange> changes;
    changes.reserve(decoded->size());
    for (ClipItem& item : *decoded)
        changes.prepend(
            {HistoryChange::Kind::insertFront, std::make_shared<const ClipItem>(std::move(item))});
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
    for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
        m_order.append(change->entry->id);
        noteKind(*change->entry);
    }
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

bool ClipStore::writeImageFile(const ClipItem& item, const QByteArray& imageBytes)
{
    const auto path = imageURL(item);
    if (!path)
        return false;
    if (!withHash(item.hash) || !QFileInfo::exists(*path)) {
        const QString failure = writeFileAtomically(*path, imageBytes);
        if (!failure.isEmpty()) {
            qWarning("kestrova: a picture was not recorded: %s", qPrintable(failure));
            return false;
        }
        m_thumbs.remove(*item.imageName);
    }
    return true;
}

std::optional<ClipItem> ClipStore::addImage(const ClipItem& item, const QByteArray& imageBytes)
{
    if (!writeImageFile(item, imageBytes))
        return std::nullopt;
    return add(item);
}

void ClipStore::noteKind(const ClipItem& item)
{
    if (item.pinned)
        m_pinned.insert(item.id);
    if (item.kind != ClipKind::text)
        m_nonText.insert(item.id);
}

bool ClipStore::addBehind(const ClipItem& item)
{
    if (const ClipRecord existing = withHash(item.hash)) {
        if (item.pinned && !existing->pinned)
            togglePin(existing->id);
        return false;
    }
    m_order.append(item.id);
    noteKind(item);
    record(HistoryChange::Kind::insertBack, std::make_shared<const ClipItem>(item));
    return true;
}

std::optional<bool> ClipStore::addImageBehind(const ClipItem& item, const QByteArray& imageBytes)
{
    if (!writeImageFile(item, imageBytes))
        return std::nullopt;
    return addBehind(item);
}

qsizetype ClipStore::finishAddingBehind(const QList<QUuid>& added)
{
    trim();
    changed();
    // Trimming takes the back first, where the added ones are.
    const QSet<QUuid> kept(m_order.cend() - std::min(m_order.size(), added.size()), m_order.cend());
    return std::count_if(added.cbegin(), added.cend(),
                         [&](const QUuid& id) { return kept.contains(id); });
}

ClipItem ClipStore::add(const ClipItem& item)
{
    const ClipRecord existing = withHash(item.hash);
    if (existing && item.secret && !m_secrets.contains(existing->id)) {
        // Stored before it was known for a secret: off the disk now.
        removeAt(m_order.indexOf(existing->id));
        m_wipeAfterWrite = true;
    } else if (existing) {
        ClipItem again = *existing;
        again.date = m_clock.now();
        if (item.app) {
            again.app = item.app;
            again.appBundle = item.appBundle;
        }
        moveToFront(m_order.indexOf(again.id));
        record(HistoryChange::Kind::moveFront, std::make_shared<const ClipItem>(again));
        changed();
        return again;
    }

    m_order.prepend(item.id);
    noteKind(item);
    const auto entry = std::make_shared<const ClipItem>(item);
    // Held here before it is recorded: its changes then stay in memory.
    if (item.secret)
        m_secrets.insert(item.id, entry);
    record(HistoryChange::Kind::insertFront, entry);
    trim();
    changed();
    return item;
}

std::optional<SecretKind> ClipStore::secretIn(QStringView text) const
{
    if (secretRule() == SecretRule::record)
        return std::nullopt;
    return SecretText::recognize(text);
}

void ClipStore::scheduleForgetting(const QUuid& id)
{
    using namespace std::chrono;
    const int seconds = m_settings.forgetSecretsAfter();
    if (m_pinned.contains(id) || seconds == 0) {
        m_forgetting.remove(id);
        return;
    }
    m_forgetting.insert(
        id, m_clock.after(duration_cast<milliseconds>(std::chrono::seconds(seconds)), [this, id] {
            // A picture pinned since waits like a pinned secret.
            if (!m_pinned.contains(id))
                forget({id});
        }));
}

void ClipStore::rescheduleSecrets()
{
    for (auto it = m_secrets.keyBegin(); it != m_secrets.keyEnd(); ++it)
        scheduleForgetting(*it);
    for (const QUuid& id : std::as_const(m_secretPictures))
        scheduleForgetting(id);
}

void ClipStore::forgetSecrets()
{
    QList<QUuid> ids = m_secrets.keys();
    ids += QList<QUuid>(m_secretPictures.cbegin(), m_secretPictures.cend());
    forget(ids);
}

void ClipStore::forget(const QList<QUuid>& ids)
{
    QList<ClipRecord> gone;
    for (const QUuid& id : ids) {
        m_forgetting.remove(id);
        const qsizetype index = m_order.indexOf(id);
        const ClipRecord entry = index < 0 ? nullptr : record(id);
        if (!entry)
            continue;
        removeAt(index);
        gone.append(entry);
    }
    if (!gone.isEmpty())
        changed();
}

void ClipStore::sweepStoredSecrets()
{
    if (secretRule() == SecretRule::record || !m_reader)
        return;
    // The entries not yet saved as they are now, then what the database holds.
    QList<ClipItem> entries;
    for (const Pending& pending : std::as_const(m_pending)) {
        if (pending.entry)
            entries.append(*pending.entry);
    }
    entries += m_reader->loadAll().value_or(QList<ClipItem>());
    QSet<QUuid> found;
    QList<std::pair<QUuid, QString>> pictures;
    for (ClipItem& item : entries) {
        if (item.kind == ClipKind::image && item.ocrText && !m_secretPictures.contains(item.id) &&
            SecretText::recognize(*item.ocrText))
            pictures.append({item.id, *item.ocrText});
        // Removed since the last save, or seen already as it is now.
        if (item.kind != ClipKind::text || !item.text || m_secrets.contains(item.id) ||
            found.contains(item.id))
            continue;
        if (const auto pending = m_pending.constFind(item.id);
            pending != m_pending.cend() && (!pending->entry || pending->entry->text != item.text))
            continue;
        item.secret = SecretText::recognize(*item.text);
        if (!item.secret)
            continue;
        const QUuid id = item.id;
        // Removed from the database first: once held here, changes stay here.
        record(HistoryChange::Kind::remove, removal(id));
        m_secrets.insert(id, std::make_shared<const ClipItem>(std::move(item)));
        scheduleForgetting(id);
        found.insert(id);
    }
    // Pictures whose recognised text holds one go like any such picture.
    for (const auto& [id, text] : std::as_const(pictures))
        setOCR(id, text);
    markSwept(true);
    if (found.isEmpty() && pictures.isEmpty())
        return;
    qInfo("kestrova: %lld stored entries look like secrets; they are kept in memory only now",
          qlonglong(found.size()));
    removeFromImportedFile(found);
    m_wipeAfterWrite = true;
    changed();
}

bool ClipStore::swept() const
{
    const QJsonArray folders =
        m_settings.all().value(QLatin1StringView(SettingsKey::secretsSwept)).toArray();
    return folders.contains(QJsonValue(m_dir));
}

void ClipStore::markSwept(bool swept)
{
    if (this->swept() == swept)
        return;
    QJsonArray folders =
        m_settings.all().value(QLatin1StringView(SettingsKey::secretsSwept)).toArray();
    if (swept) {
        folders.append(m_dir);
    } else {
        for (qsizetype i = folders.size() - 1; i >= 0; --i) {
            if (folders.at(i) == QJsonValue(m_dir))
                folders.removeAt(i);
        }
    }
    m_settings.set(QLatin1StringView(SettingsKey::secretsSwept), folders);
}

void ClipStore::removeFromImportedFile(const QSet<QUuid>& ids)
{
    // The older history file, kept aside after its import, holds them too.
    const QString path = historyFilePath() + u".imported";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    auto decoded = HistoryFile::decode(HistoryFile::readPadded(file));
    file.close();
    if (!decoded)
        return;
    const qsizetype before = decoded->size();
    decoded->removeIf([&](const ClipItem& item) { return ids.contains(item.id); });
    if (decoded->size() == before)
        return;
    if (const QString failure = writeFileAtomically(path, HistoryFile::encode(*decoded));
        !failure.isEmpty())
        qWarning("kestrova: %s still holds entries that look like secrets: %s", qPrintable(path),
                 qPrintable(failure));
}

void ClipStore::bump(const QUuid& id)
{
    const qsizetype index = m_order.indexOf(id);
    const ClipRecord moved =
        index < 0 ? nullptr
                  : changedEntry(id, [this](ClipItem& item) { item.date = m_clock.now(); });
    if (!moved)
        return;
    moveToFront(index);
    record(HistoryChange::Kind::moveFront, moved);
    changed();
}

std::optional<ClipItem> ClipStore::setOCR(const QUuid& id, const QString& text)
{
    // Text in a picture that holds a secret is not kept, and the picture
    // goes like a secret.
    // Stored as not recognised yet: after a crash the next run finds it again.
    const bool secret = secretIn(text).has_value();
    const ClipRecord updated = changedEntry(
        id, [&](ClipItem& item) { item.ocrText = secret ? std::nullopt : std::optional(text); });
    if (!updated)
        return std::nullopt;
    if (secret) {
        m_secretPictures.insert(id);
        scheduleForgetting(id);
    }
    record(HistoryChange::Kind::setOcr, updated);
    changed();
    return *updated;
}

void ClipStore::togglePin(const QUuid& id)
{
    const ClipRecord toggled = changedEntry(id, [](ClipItem& item) { item.pinned = !item.pinned; });
    if (!toggled)
        return;
    if (toggled->pinned)
        m_pinned.insert(id);
    else
        m_pinned.remove(id);
    // Pinned, a picture that shows a secret waits; unpinned, its time starts again.
    if (m_secretPictures.contains(id))
        scheduleForgetting(id);
    record(HistoryChange::Kind::setPinned, toggled);
    changed();
}

void ClipStore::deleteItem(const QUuid& id)
{
    const qsizetype index = m_order.indexOf(id);
    if (index < 0)
        return;
    removeAt(index);
    changed();
}

void ClipStore::clear(bool keepPinned)
{
    QList<QUuid> kept;
    for (const QUuid& id : std::as_const(m_order)) {
        if (keepPinned && m_pinned.contains(id)) {
            kept.append(id);
            continue;
        }
        if (m_nonText.remove(id)) {
            if (const ClipRecord entry = record(id))
                removeFiles(*entry);
        }
        m_pinned.remove(id);
        record(HistoryChange::Kind::remove, removal(id));
    }
    m_order = std::move(kept);
    changed();
}

ClipRecord ClipStore::record(const QUuid& id) const
{
    if (const auto secret = m_secrets.constFind(id); secret != m_secrets.cend())
        return *secret;
    if (const auto pending = m_pending.constFind(id); pending != m_pending.cend())
        return pending->entry;
    if (const ClipRecord* recent = m_recent.object(id))
        return *recent;
    if (!m_reader)
        return {};
    auto loaded = m_reader->load(id);
    if (!loaded)
        return {};
    auto entry = std::make_shared<const ClipItem>(*std::move(loaded));
    keep(entry);
    return entry;
}

void ClipStore::keep(const ClipRecord& entry) const
{
    m_recent.insert(entry->id, new ClipRecord(entry), bytesOf(*entry));
}

ClipRecords ClipStore::items() const
{
    QHash<QUuid, ClipRecord> stored;
    if (m_reader) {
        for (ClipItem& item : m_reader->loadAll().value_or(QList<ClipItem>())) {
            const QUuid id = item.id;
            stored.insert(id, std::make_shared<const ClipItem>(std::move(item)));
        }
    }
    QList<ClipRecord> records;
    records.reserve(m_order.size());
    for (const QUuid& id : m_order) {
        const auto pending = m_pending.constFind(id);
        ClipRecord entry = pending != m_pending.cend() ? pending->entry : stored.value(id);
        if (entry)
            records.append(std::move(entry));
    }
    return ClipRecords(std::move(records));
}

ClipRecord ClipStore::withHash(const QString& hash) const
{
    qsizetype front = m_order.size();
    const auto consider = [&](const QUuid& id) {
        const qsizetype index = m_order.indexOf(id);
        if (index >= 0 && index < front)
            front = index;
    };
    if (const auto pending = m_pendingHashes.constFind(hash); pending != m_pendingHashes.cend())
        consider(*pending);
    for (const ClipRecord& secret : m_secrets) {
        if (secret->hash == hash)
            consider(secret->id);
    }
    if (m_reader) {
        for (const QUuid& id : m_reader->withHash(hash))
            consider(id);
    }
    return front < m_order.size() ? record(m_order.at(front)) : ClipRecord();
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
    if (item.kind != ClipKind::image || item.ocrText || m_ocrPending.contains(item.id) ||
        m_secretPictures.contains(item.id))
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
    const QList<QUuid> order = m_order;
    for (const QUuid& id : order) {
        if (!m_nonText.contains(id))
            continue;
        if (const ClipRecord entry = record(id))
            recognizeIfNeeded(*entry);
    }
}

void ClipStore::record(HistoryChange::Kind kind, const ClipRecord& entry)
{
    if (kind == HistoryChange::Kind::remove) {
        m_forgetting.remove(entry->id);
        m_secretPictures.remove(entry->id);
    }
    // A secret's changes stay in memory: the database never hears of it.
    if (const auto secret = m_secrets.find(entry->id); secret != m_secrets.end()) {
        if (kind == HistoryChange::Kind::remove) {
            m_secretsGone.append(*secret);
            m_secrets.erase(secret);
        } else {
            *secret = entry;
            scheduleForgetting(entry->id);
        }
        return;
    }
    m_unsaved.append({kind, entry});
    if (kind == HistoryChange::Kind::remove) {
        if (const auto before = m_pending.constFind(entry->id);
            before != m_pending.cend() && before->entry)
            forgetPendingHash(*before->entry);
    } else {
        m_pendingHashes.insert(entry->hash, entry->id);
    }
    m_pending.insert(entry->id,
                     {++m_changes, kind == HistoryChange::Kind::remove ? nullptr : entry});
    m_recent.remove(entry->id);
    if (kind == HistoryChange::Kind::remove)
        m_longTexts.remove(entry->id);
    else if ((kind == HistoryChange::Kind::insertFront ||
              kind == HistoryChange::Kind::insertBack) &&
             entry->text && entry->text->size() > HistoryDatabase::indexedLength)
        m_longTexts.insert(entry->id);
}

std::optional<EntryMatches> ClipStore::matching(const TextSearch& search) const
{
    if (!m_reader)
        return std::nullopt;
    auto found = m_reader->matching(search.folded());
    if (!found)
        return std::nullopt;
    // Every text's length is read once, at the first search, not at the
    // start; record() counts the entries added since.
    if (!std::exchange(m_longTextsRead, true))
        m_longTexts.unite(m_reader->longTexts());
    const auto decide = [&](const QUuid& id) {
        const ClipRecord item = record(id);
        const auto holds = [&](const std::optional<QString>& text) {
            return text && search.foundIn(*text);
        };
        found->set(id, item && (holds(item->text) || holds(item->app) || holds(item->ocrText)));
    };
    for (auto it = m_pending.keyBegin(); it != m_pending.keyEnd(); ++it)
        decide(*it);
    for (const QUuid& id : m_longTexts) {
        if (!found->contains(id))
            decide(id);
    }
    // A secret is found by what it is, never by what it says.
    for (const ClipRecord& secret : m_secrets)
        found->set(secret->id, search.foundIn(SecretText::label(*secret->secret)));
    return found;
}

void ClipStore::changed()
{
    ++m_revision;
    scheduleSave();
    Q_EMIT itemsChanged();
    // Deleted, trimmed or forgotten: the clipboard may still hold them.
    if (!m_secretsGone.isEmpty())
        Q_EMIT secretsForgotten(std::exchange(m_secretsGone, {}));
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
                    confirm(upTo);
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
    if (!failure.isEmpty())
        return failure;
    m_unwritten.clear();
    if (m_wipeAfterWrite.exchange(false) && !m_database->wipeRemoved())
        qWarning("kestrova: the history file could not be rewritten without its removed entries");
    return {};
}

void ClipStore::confirm(quint64 upTo)
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->change > upTo) {
            ++it;
            continue;
        }
        // Shown a moment ago: likely shown again.
        if (it->entry) {
            keep(it->entry);
            forgetPendingHash(*it->entry);
        }
        it = m_pending.erase(it);
    }
}

void ClipStore::forgetPendingHash(const ClipItem& entry)
{
    // A later entry may hold the key by now: copied again after a delete.
    if (const auto hash = m_pendingHashes.constFind(entry.hash);
        hash != m_pendingHashes.cend() && *hash == entry.id)
        m_pendingHashes.erase(hash);
}

void ClipStore::trim()
{
    qsizetype unpinned = m_order.size() - m_pinned.size();
    const int limit = maxItems();
    for (qsizetype i = m_order.size() - 1; i >= 0 && unpinned > limit; --i) {
        if (m_pinned.contains(m_order.at(i)))
            continue;
        removeAt(i);
        --unpinned;
    }
    if (std::exchange(m_sweepImages, false))
        removeUnnamedImages();
}

void ClipStore::removeUnnamedImages()
{
    QSet<QString> named = m_reader ? m_reader->imageNames() : QSet<QString>();
    for (const Pending& pending : std::as_const(m_pending)) {
        if (pending.entry && pending.entry->imageName)
            named.insert(*pending.entry->imageName);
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

ClipRecord ClipStore::changedEntry(const QUuid& id,
                                   const std::function<void(ClipItem&)>& change) const
{
    const ClipRecord current = record(id);
    if (!current)
        return {};
    ClipItem changed = *current;
    change(changed);
    return std::make_shared<const ClipItem>(std::move(changed));
}

void ClipStore::removeAt(qsizetype index)
{
    const QUuid id = m_order.takeAt(index);
    if (m_nonText.remove(id)) {
        if (const ClipRecord entry = record(id))
            removeFiles(*entry);
    }
    m_pinned.remove(id);
    record(HistoryChange::Kind::remove, removal(id));
}

void ClipStore::moveToFront(qsizetype index)
{
    // Shifts only the ids in front of it; taking it out and prepending
    // would move the whole tail of a long history.
    std::rotate(m_order.begin(), m_order.begin() + index, m_order.begin() + index + 1);
}
