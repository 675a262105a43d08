// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Material that crosses the shelf's edge: drops coming in, drags and copies going out.
#include "shelf/ShelfStore.h"

#include "shelf/ShelfCopies.h"

#include "base/DetachedPool.h"
#include "history/ImageDecode.h"
#include "platform/Pasteboard.h"
#include "shelf/DropMaterial.h"
#include "shelf/ShelfCopies.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QStandardPaths>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace {

using namespace ShelfCopies;

// Copies of drops run here, not on Qt's global pool, which painting uses
// too. Quitting does not wait for a copy: one cut short is removed at the
// next start.
QThreadPool& copyPool()
{
    static QThreadPool* const pool = newDetachedPool(2);
    return *pool;
}

enum class SourceKind
{
    file,
    folder,
    other, // a pipe, a socket, a device: nothing to keep, and reading may never end
    missing,
};

SourceKind sourceKind(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return SourceKind::missing;
    if (S_ISREG(info.st_mode))
        return SourceKind::file;
    return S_ISDIR(info.st_mode) ? SourceKind::folder : SourceKind::other;
}

bool isTemporary(const QString& path)
{
    static const QStringList fixed = {QStringLiteral("/private/var/folders"),
                                      QStringLiteral("/var/folders"),
                                      QStringLiteral("/private/tmp"), QStringLiteral("/tmp")};
    // A plain prefix test, as for the fixed folders: "/tmpfiles" counts too.
    for (const QString& prefix : fixed) {
        if (path.startsWith(prefix))
            return true;
    }
    for (const QString& folder :
         {QDir::tempPath(), QStandardPaths::writableLocation(QStandardPaths::TempLocation)}) {
        if (!folder.isEmpty() && path.startsWith(QDir::cleanPath(folder)))
            return true;
    }
    return false;
}

ShelfItem fileEntry(const QString& path, bool owned)
{
    ShelfItem item;
    item.kind = ShelfItem::Kind::file;
    item.path = path;
    item.owned = owned;
    return item;
}

ShelfItem textEntry(ShelfItem::Kind kind, const QString& text)
{
    ShelfItem item;
    item.kind = kind;
    item.text = text;
    return item;
}

// Only web links open from the shelf; an address of any other scheme
// (smb:, a custom handler) is kept as the text it is.
ShelfItem linkOrText(const QUrl& url)
{
    const QString text = url.toString(QUrl::FullyEncoded);
    return textEntry(ShelfItem::isWebLink(url) ? ShelfItem::Kind::link : ShelfItem::Kind::text,
                     text);
}

// A dragged file, also offered as picture bytes when it is one. The bytes
// are read only if the receiver asks for them, never when the drag starts.
class FileDragData final : public QMimeData
{
public:
    FileDragData(const QUrl& url, const QString& path) : m_path(path)
    {
        setUrls({url});
        // File managers of GNOME descent paste and drop files from this form.
        setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + url.toEncoded());
        const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
        if (DropMaterial::pictureTypes().contains(type.name()))
            m_pictureType = type.name();
    }

    QStringList formats() const override
    {
        QStringList list = QMimeData::formats();
        if (!m_pictureType.isEmpty())
            list.append(m_pictureType);
        return list;
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType meta) const override
    {
        if (m_pictureType.isEmpty() || type != m_pictureType)
            return QMimeData::retrieveData(type, meta);
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString m_path;
    QString m_pictureType;
};

} // namespace

// The working state of one accept call, shared with its loads and with the
// final step queued to the store. Whoever lets go of it last, if the results
// never reached the store, removes the files the loads copied for them.
struct ShelfStore::Drop
{
    QString dir;
    std::shared_ptr<Lifetime> life;
    std::mutex lock;
    QList<std::pair<qsizetype, ShelfItem>> results;
    std::atomic<qsizetype> remaining{0};
    std::atomic<bool> delivered{false};

    ~Drop()
    {
        if (delivered)
            return;
        for (const auto& [position, item] : std::as_const(results)) {
            if (item.owned && item.path)
                removeCopy(*item.path);
        }
    }
};

const QStringList& ShelfStore::dropTypes()
{
    // File and web URLs, every picture encoding accept can decode, then text.
    static const QStringList types =
        QStringList{QStringLiteral("text/uri-list"), DropMaterial::mozillaUrlType()} +
        DropMaterial::pictureTypes() +
        QStringList{QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")};
    return types;
}

void ShelfStore::accept(const QMimeData& drop)
{
    const QList<DropMaterial::Thing> material = DropMaterial::split(drop);
    auto state = std::make_shared<Drop>();
    state->dir = m_dir;
    state->life = m_lifetime;
    state->remaining = material.size();

    // Called by the last load to end, on its thread; the results reach the
    // store on the main thread, unless the store is gone by then.
    const auto finish = [](const std::shared_ptr<Drop>& done) {
        std::lock_guard guard(done->life->lock);
        ShelfStore* const store = done->life->store;
        if (!store)
            return;
        // Posted while the store cannot go away; a store destroyed before the
        // call runs takes the call with it, and the state cleans up.
        QMetaObject::invokeMethod(
            store,
            [store, done] {
                std::sort(done->results.begin(), done->results.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
                QList<ShelfItem> items;
                for (const auto& [position, item] : done->results)
                    items.append(item);
                done->delivered = true;
                store->add(items);
            },
            Qt::QueuedConnection);
    };
    if (material.isEmpty()) {
        finish(state);
        return;
    }
    const Executor run = m_executor ? m_executor : [](std::function<void()> job) {
        copyPool().start(std::move(job));
    };
    for (qsizetype position = 0; position < material.size(); ++position) {
        run([state, finish, position, thing = material[position]] {
            std::optional<ShelfItem> item;
            if (const auto* url = std::get_if<QUrl>(&thing)) {
                item = url->isLocalFile() ? fileItem(state->dir, *url, state->life->gone)
                                          : std::optional(linkOrText(*url));
            } else if (const auto* picture = std::get_if<QByteArray>(&thing)) {
                item = saveImage(state->dir, *picture);
            } else {
                item = stringItem(std::get<QString>(thing));
            }
            if (item) {
                std::lock_guard guard(state->lock);
                state->results.append({position, *item});
            }
            if (--state->remaining == 0)
                finish(state);
        });
    }
}

std::optional<ShelfItem> ShelfStore::fileItem(const QString& dir, const QUrl& url,
                                              const std::atomic<bool>& cancelled)
{
    const QString path = QDir::cleanPath(url.toLocalFile());
    const SourceKind kind = sourceKind(path);
    if (kind == SourceKind::other) {
        qWarning("kestrova: the shelf keeps files and folders only, not %s", qPrintable(path));
        return std::nullopt;
    }
    if (!isTemporary(path) || kind == SourceKind::missing)
        return fileEntry(path, false);
    // The dragging application usually deletes its temporary file after the drop.
    const bool folder = kind == SourceKind::folder;
    const auto copy = createUnique(dir, QFileInfo(path).fileName(), folder);
    qint64 budget = copyLimitBytes;
    if (copy && (folder ? copyFolderInto(path, *copy, budget, cancelled)
                        : copyFileInto(path, *copy, budget, cancelled)))
        return fileEntry(*copy, true);
    if (copy)
        removeCopy(*copy);
    if (budget < 0 || (!folder && QFileInfo(path).size() > copyLimitBytes))
        qWarning("kestrova: %s is over 2 GB, so the shelf keeps it where it is, not a copy",
                 qPrintable(path));
    return fileEntry(path, false);
}

std::optional<ShelfItem> ShelfStore::saveImage(const QString& dir, const QByteArray& data)
{
    const QImage image = ImageDecode::fromData(data);
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    //: the start of a dropped picture's file name; the date and time follow
    const QString name =
        tr("Image") + u' ' +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) + u".png";
    const auto path = createUnique(dir, name, false);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) ||
        file.write(png) != png.size()) {
        file.remove();
        return std::nullopt;
    }
    return fileEntry(*path, true);
}

std::optional<ShelfItem> ShelfStore::stringItem(const QString& string)
{
    const QString trimmed = string.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const bool oneToken =
        std::none_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isSpace(); });
    const QUrl url(trimmed, QUrl::StrictMode);
    if (oneToken && url.isValid() && ShelfItem::isWebLink(url))
        return textEntry(ShelfItem::Kind::link, trimmed);
    return textEntry(ShelfItem::Kind::text, string);
}

QMimeData* ShelfStore::provider(const ShelfItem& item) const
{
    const auto url = item.url();
    if (item.kind == ShelfItem::Kind::file && url && item.exists())
        return new FileDragData(*url, *item.path);
    auto* data = new QMimeData;
    switch (item.kind) {
    case ShelfItem::Kind::file:
        break;
    case ShelfItem::Kind::link:
        if (url)
            data->setUrls({*url});
        data->setText(item.text.value_or(QString()));
        break;
    case ShelfItem::Kind::text:
        data->setText(item.text.value_or(QString()));
        break;
    }
    return data;
}

void ShelfStore::copy(const ShelfItem& item)
{
    m_pasteboard.clearContents();
    const auto url = item.url();
    switch (item.kind) {
    case ShelfItem::Kind::file:
        if (url)
            m_pasteboard.writeFileURLs({*url});
        break;
    case ShelfItem::Kind::link:
        if (url)
            m_pasteboard.writeURL(*url);
        m_pasteboard.setString(item.text.value_or(QString()));
        break;
    case ShelfItem::Kind::text:
        m_pasteboard.setString(item.text.value_or(QString()));
        break;
    }
}
