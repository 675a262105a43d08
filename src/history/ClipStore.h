// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"
#include "base/SaveRetry.h"
#include "base/Settings.h"
#include "history/ClipIndex.h"
#include "history/ClipRecords.h"
#include "history/HistoryDatabase.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <functional>

class AppIconSource;
class TextRecognizer;
class TextSearch;

// The clipboard history: the entries newest first, kept in memory and in
// "history.sqlite" beside the PNG files of image entries in the data
// folder, and caches for the views. Lives on the main thread; every change
// emits itemsChanged(). Changes reach the database on the save queue's
// thread, those of 0.4 s together in one transaction.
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

    const ClipRecords& items() const { return m_items; }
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
    // longer than the index holds. Absent without a database to ask, and
    // for a query of fewer than three characters.
    std::optional<QSet<QUuid>> matching(const TextSearch& search) const;

    // Writes the changes now, cancelling a pending save, and returns once
    // they are on disk.
    void saveNow();
    // Why the history could not be saved; empty while saves succeed.
    const QString& saveProblem() const { return m_saveRetry.problem(); }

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
    void trim();
    void removeFiles(const ClipItem& item);
    void removeUnnamedImages();
    // Changes the entry `id` with `change`; its index, or -1 when there is none.
    qsizetype update(const QUuid& id, const std::function<void(ClipItem&)>& change);
    qsizetype indexOf(const ClipItem* item) const;
    // Puts `changed` in place of the entry at `index`.
    void replaceAt(qsizetype index, ClipItem changed);
    void removeAt(qsizetype index);
    void moveToFront(qsizetype index);
    QString historyFilePath() const;
    QString databasePath() const;

    ClipRecords m_items;
    ClipIndex m_index;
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
    // Entries whose last change (numbered by m_changes) the database may not hold yet.
    QHash<QUuid, quint64> m_unconfirmed;
    quint64 m_changes = 0;
    QSet<QUuid> m_longTexts; // texts the index holds only the beginning of
    // Pictures whose entry never reached the file (the program was killed
    // between the two writes) go at the first trim after a good load.
    bool m_sweepImages = false;
    mutable QCache<QString, QImage> m_thumbs; // cost in bytes
    mutable QHash<QString, QImage> m_appIcons;
    TextRecognizer* m_recognizer = nullptr;
    QSet<QUuid> m_ocrPending;
};
