// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/SaveRetry.h"
#include "shelf/ShelfItem.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class Pasteboard;
class QMimeData;

// The shelf: entries newest first, "shelf.json" and the shelf's own files in
// the "shelf" sub-folder of the data folder. Main thread only, except the
// loading of dropped material, which runs on worker threads.
class ShelfStore final : public QObject
{
    Q_OBJECT

public:
    // Runs one piece of drop loading off the main thread.
    using Executor = std::function<void(std::function<void()>)>;

    // `executor` defaults to a thread pool of the shelf's own. Loading
    // touches no file.
    ShelfStore(const QString& baseDir, Pasteboard& pasteboard, Clock& clock, Executor executor = {},
               QObject* parent = nullptr);
    ~ShelfStore() override;

    // Tile size in device pixels of a 58-point tile on a double-density screen.
    static constexpr int thumbnailPixels = 116;
    // The MIME types the notch accepts as drops.
    static const QStringList& dropTypes();

    const QList<ShelfItem>& items() const { return m_items; }
    // Removes what drops cut short left behind (after a good load only, and
    // only what this program made); for the one instance that owns the folder.
    void removeLeftovers();
    // Why the shelf could not be saved; empty while saves succeed.
    const QString& saveProblem() const { return m_saveRetry.problem(); }
    const QString& dir() const { return m_dir; }

    void add(const QList<ShelfItem>& list);
    // An exported shelf's entries, newest first, with the shelf's own files
    // copied in from `folder`, where the export put them; one whose file is
    // not there is left out. Returns how many were taken.
    qsizetype takeIn(const QList<ShelfItem>& exported, const QString& folder);
    // Copies the shelf's own files into `folder` under their names; empty,
    // or the place a copy failed.
    QString copyOwnFilesTo(const QString& folder) const;
    void remove(const QUuid& id);
    void clear();
    // A thumbnail for pictures, the file type's icon for other files.
    std::optional<QImage> icon(const ShelfItem& item) const;

    // Loads what was dropped; the entries appear later, in drop order.
    void accept(const QMimeData& drop);
    // The drag data of a tile dragged out; empty for a missing file.
    QMimeData* provider(const ShelfItem& item) const;
    void copy(const ShelfItem& item);

Q_SIGNALS:
    void itemsChanged();
    // A save failed for a new reason (it is retried), or saves succeed again (empty).
    void saveProblemChanged(const QString& problem);

private:
    // What the loads of drops know of the store: cleared when it is
    // destroyed, so a load finishing later neither calls into a store that is
    // gone nor leaves its copies behind.
    struct Lifetime
    {
        std::mutex lock;
        ShelfStore* store;
        std::atomic<bool> gone{false};
    };
    struct Drop;
    void save();
    // Run on worker threads: they touch only the shelf folder, never the store.
    // `cancelled` stops a long folder copy early.
    // Absent for what the shelf refuses (a pipe, a socket, a device).
    static std::optional<ShelfItem> fileItem(const QString& dir, const QUrl& url,
                                             const std::atomic<bool>& cancelled);
    static std::optional<ShelfItem> saveImage(const QString& dir, const QByteArray& data);
    static std::optional<ShelfItem> stringItem(const QString& string);

    QList<ShelfItem> m_items;
    QString m_dir;
    Pasteboard& m_pasteboard;
    Executor m_executor;
    bool m_keepUnreadableFile = false;
    bool m_loaded = false; // shelf.json read, or absent
    SaveRetry m_saveRetry;
    mutable QCache<QString, QImage> m_icons; // cost in bytes
    std::shared_ptr<Lifetime> m_lifetime;
};
