// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"
#include "base/SaveRetry.h"
#include "base/Settings.h"
#include "history/ClipRecords.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryRows.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <atomic>
#include <functional>

class AppIconSource;
class TextRecognizer;
class TextSearch;

// The clipboard history: the entries newest first, kept in
// "history.sqlite" beside the PNG files of image entries in the data
// folder, and caches for the views. Memory holds the order (ids and pinned
// flags), the entries changed since the last save, and the entries read
// lately; any other entry is read from the database when asked for. Lives
// on the main thread; every change emits itemsChanged(). Changes reach the
// database on the save queue's thread, those of 0.4 s together in one
// transaction.
class ClipStore final : public QObject
{
    Q_OBJECT

public:
    // Creates the images folder inside `dir` and loads the history: from the
    // database, or once from an older "history.json", which is then renamed
    // "history.json.imported". A damaged database is set aside and a new one
    // started.
    ClipStore(QString dir, Settings settings, Clock& clock, const AppIconSource& icons,
              QObject* parent = nullptr);
    // Writes a change still waiting for its delayed save and waits for the disk.
    ~ClipStore() override;
    ClipStore(const ClipStore&) = delete;
    ClipStore& operator=(const ClipStore&) = delete;

    // 64 lowercase hexadecimal digits of the SHA-256 digest.
    static QString hash(QByteArrayView bytes);
    // The digest of the text's UTF-8, converted a piece at a time: a huge
    // text is never copied whole for it.
    static QString hashText(QStringView text);

    // How many entries the history holds.
    qsizetype count() const { return m_order.size(); }
    // The ids of the entries, newest first.
    const QList<QUuid>& order() const { return m_order; }
    // Every entry in the history's order, each read when asked for.
    HistoryRows entries() const { return HistoryRows(*this, m_order); }
    // The entry `id`; null when the history has none.
    ClipRecord record(const QUuid& id) const;
    bool isPinned(const QUuid& id) const { return m_pinned.contains(id); }
    // Whether the entry is a picture or files, whose title is searched too.
    bool hasTitleOfItsOwn(const QUuid& id) const { return m_nonText.contains(id); }
    bool anyPinned() const { return !m_pinned.isEmpty(); }
    qsizetype pinnedCount() const { return m_pinned.size(); }
    // Whether an entry has the de-duplication key `hash`.
    bool holds(const QString& hash) const { return bool(withHash(hash)); }
    // Every entry read whole, newest first: for an export, not for a view.
    ClipRecords items() const;
    // Moves on with every change of the entries.
    quint64 revision() const { return m_revision; }
    const QString& dir() const { return m_dir; }
    const QString& imagesDir() const { return m_imagesDir; }

    int maxItems() const;
    // Stores the limit, trims at once and saves.
    void setMaxItems(int limit);

    // Moves an entry with the same hash to the front, else inserts `item` at
    // the front and trims. Returns the front entry.
    ClipItem add(const ClipItem& item);
    // The same for a picture, whose PNG file is written first (again, when an
    // entry with the same hash lost its file). Absent when the file could not
    // be written: an entry without its picture is not added.
    std::optional<ClipItem> addImage(const ClipItem& item, const QByteArray& imageBytes);
    // An older entry from another history, behind every entry: merged into
    // an entry with the same hash instead (pinned when `item` is), and
    // untrimmed until finishAddingBehind(). False when it was merged.
    bool addBehind(const ClipItem& item);
    // The same for a picture; absent when its file could not be written.
    std::optional<bool> addImageBehind(const ClipItem& item, const QByteArray& imageBytes);
    // Trims to the limit and announces the change. Returns how many of the
    // `added` entries, the last ones added, the history still holds.
    qsizetype finishAddingBehind(const QList<QUuid>& added);
    void bump(const QUuid& id);
    std::optional<ClipItem> setOCR(const QUuid& id, const QString& text);
    void togglePin(const QUuid& id);
    void deleteItem(const QUuid& id);
    void clear(bool keepPinned = true);

    // The entry's PNG file; absent without an image name (or with one that
    // would point outside the images folder).
    std::optional<QString> imageURL(const ClipItem& item) const;
    std::optional<QImage> image(const ClipItem& item) const;
    std::optional<QImage> appIcon(const ClipItem& item) const;

    // The ids of the entries whose text, application or recognised text
    // holds the query, as TextSearch finds it: from the database's index,
    // and in memory for entries changed since the last save and texts
    // longer than the index holds. Absent without a database to ask.
    std::optional<EntryMatches> matching(const TextSearch& search) const;

    // Writes the changes now, cancelling a pending save, and returns once
    // they are on disk.
    void saveNow();
    // Why the history could not be saved; empty while saves succeed.
    const QString& saveProblem() const { return m_saveRetry.problem(); }

    // What happens to copies that look like secrets, as the settings say.
    SecretRule secretRule() const { return m_settings.secretRule(); }
    // The kind of secret `text` looks like, unless secrets are recorded
    // like any copy.
    std::optional<SecretKind> secretIn(QStringView text) const;
    bool isSecret(const QUuid& id) const { return m_secrets.contains(id); }
    bool anySecrets() const { return !m_secrets.isEmpty() || !m_secretPictures.isEmpty(); }
    // Forgets every secret now, pinned ones too, and the pictures that show one.
    void forgetSecrets();
    // Starts every secret's time again from now: the delay was changed.
    void rescheduleSecrets();
    // Takes the entries the database holds that look like secrets into
    // memory, where they are forgotten on time, and wipes them from the
    // file. Once per switch to protecting secrets.
    void sweepStoredSecrets();

    // Text recognition of image entries; without a recognizer nothing is recognised.
    void setRecognizer(TextRecognizer* recognizer) { m_recognizer = recognizer; }
    // Recognises an image entry that has no text yet and is not being
    // recognised; `done` gets the updated entry if it still exists.
    void recognizeIfNeeded(const ClipItem& item, std::function<void(const ClipItem&)> done = {});
    // Queues every image entry without text, front first.
    void backfillOCR();
    const QSet<QUuid>& ocrPending() const { return m_ocrPending; }

Q_SIGNALS:
    void itemsChanged();
    // A save failed for a new reason (it is retried), or saves succeed again (empty).
    void saveProblemChanged(const QString& problem);
    // Secrets just forgotten: the clipboard may still hold one of them.
    void secretsForgotten(const QList<ClipRecord>& secrets);

private:
    void load();
    // Opens the database, setting a damaged one aside; false without one.
    bool openDatabase();
    // Moves the database and its journal aside; false when it is still in place.
    bool keepDatabaseAside();
    // The entries of an older "history.json", written to the new database.
    void importHistoryFile();
    void loadDatabase();
    void changed();
    void scheduleSave();
    void save();
    // On the save queue's thread: what is still unwritten, in one
    // transaction. Returns the reason it failed, empty on success.
    QString write(QList<HistoryChange> changes);
    void record(HistoryChange::Kind kind, const ClipRecord& entry);
    // The changes up to `upTo` are on disk.
    void confirm(quint64 upTo);
    void forgetPendingHash(const ClipItem& entry);
    void trim();
    void removeFiles(const ClipItem& item);
    void removeUnnamedImages();
    // The entry `id` changed by `change`, not yet recorded; null when there is none.
    ClipRecord changedEntry(const QUuid& id, const std::function<void(ClipItem&)>& change) const;
    // The frontmost entry whose de-duplication key is `hash`.
    ClipRecord withHash(const QString& hash) const;
    void removeAt(qsizetype index);
    // (Re)starts the time after which `id` is forgotten; pinned ones wait.
    void scheduleForgetting(const QUuid& id);
    void forget(const QList<QUuid>& ids);
    void removeFromImportedFile(const QSet<QUuid>& ids);
    // Whether this data folder's stored history was read for secrets, as
    // the settings' list of such folders says.
    bool swept() const;
    void markSwept(bool swept);
    void moveToFront(qsizetype index);
    void keep(const ClipRecord& entry) const;
    QString historyFilePath() const;
    QString databasePath() const;
    // What memory keeps of a new entry beside its place in the order.
    void noteKind(const ClipItem& item);
    // Writes a picture's PNG file unless an entry already has it; false on failure.
    bool writeImageFile(const ClipItem& item, const QByteArray& imageBytes);

    QList<QUuid> m_order; // newest first
    QSet<QUuid> m_pinned;
    QSet<QUuid> m_nonText;
    quint64 m_revision = 0;
    QString m_dir;
    QString m_imagesDir;
    Settings m_settings;
    Clock& m_clock;
    const AppIconSource& m_icons;
    std::unique_ptr<ScheduledTask> m_saveWork;
    SaveRetry m_saveRetry;
    // After loading only the save queue's thread touches these two.
    std::unique_ptr<HistoryDatabase> m_database;
    QString m_databaseProblem;        // why there is no database
    QList<HistoryChange> m_unsaved;   // changes since the last save, on the main thread
    QList<HistoryChange> m_unwritten; // changes a failed transaction left, on the save thread
    // The search's own connection, on the main thread.
    std::unique_ptr<HistoryDatabase> m_reader;
    // Entries whose last change (numbered by m_changes) the database may
    // not hold yet, as they are after it (null: removed).
    struct Pending
    {
        quint64 change;
        ClipRecord entry;
    };
    QHash<QUuid, Pending> m_pending;
    // The pending entries by their de-duplication key: a long run of
    // unsaved copies (no database, a full disk) is not walked per copy.
    QHash<QString, QUuid> m_pendingHashes;
    quint64 m_changes = 0;
    // Entries read lately, the rows in sight among them; cost in bytes.
    mutable QCache<QUuid, ClipRecord> m_recent;
    mutable QSet<QUuid> m_longTexts; // texts the index holds only the beginning of
    mutable bool m_longTextsRead = false;
    // Pictures whose entry never reached the file (the program was killed
    // between the two writes) go at the first trim after a good load.
    bool m_sweepImages = false;
    mutable QCache<QString, QImage> m_thumbs; // cost in bytes
    mutable QHash<QString, QImage> m_appIcons;
    TextRecognizer* m_recognizer = nullptr;
    QSet<QUuid> m_ocrPending;
    // Secrets, held here and nowhere else, and when each is forgotten.
    QHash<QUuid, ClipRecord> m_secrets;
    QHash<QUuid, std::shared_ptr<ScheduledTask>> m_forgetting;
    // Pictures whose recognised text held a secret: stored like any
    // picture, but forgotten like a secret (at the latest when the store goes).
    QSet<QUuid> m_secretPictures;
    // Entries that looked like secrets were removed: the next write wipes
    // the file's free pages. Set on the main thread, taken on the save thread.
    std::atomic<bool> m_wipeAfterWrite = false;
    // Secrets removed since the last change was announced.
    QList<ClipRecord> m_secretsGone;
};
