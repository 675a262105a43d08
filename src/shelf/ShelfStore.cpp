// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shelf/ShelfStore.h"

#include "base/AtomicFile.h"
#include "history/ImageDecode.h"
#include "shelf/ShelfFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

namespace {

constexpr qsizetype iconCacheBytes = 32 * 1024 * 1024;

bool sameOptional(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

// Whether `path` names something inside `folder` (not the folder itself),
// with symbolic links in the folders leading to it resolved. The last
// component is not followed: a link is removed, never its target.
bool liesInside(const QString& path, const QString& folder)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    const QString parent = info.dir().canonicalPath();
    const QString root = QDir(folder).canonicalPath();
    return !parent.isEmpty() && !root.isEmpty() &&
           (parent == root || parent.startsWith(root + u'/'));
}

// A link is removed, never what it points to.
void removeFileOrFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// A damaged or edited shelf.json, or a data folder copied elsewhere, may mark
// a path outside this shelf folder as owned: such a path is left alone.
void removeOwnedFile(const ShelfItem& item, const QString& shelfFolder)
{
    if (item.owned && item.path && liesInside(*item.path, shelfFolder))
        removeFileOrFolder(*item.path);
}

// The names in the shelf folder that entries lead to: the top-level file or
// folder their path lies in, by the path as written or as resolved.
QSet<QString> namedInFolder(const QList<ShelfItem>& items, const QString& shelfFolder)
{
    const QStringList roots = {QDir::cleanPath(QDir(shelfFolder).absolutePath()),
                               QDir(shelfFolder).canonicalPath()};
    QSet<QString> named;
    for (const ShelfItem& item : items) {
        if (!item.path)
            continue;
        for (const QString& path :
             {QDir::cleanPath(*item.path), QFileInfo(*item.path).canonicalFilePath()}) {
            for (const QString& root : roots) {
                if (!root.isEmpty() && path.startsWith(root + u'/'))
                    named.insert(path.mid(root.size() + 1).section(u'/', 0, 0));
            }
        }
        // A data folder moved or copied elsewhere names its own files by the
        // old folder's paths.
        if (item.owned)
            named.insert(QFileInfo(*item.path).fileName());
    }
    return named;
}

// Marks a shelf folder this program made itself: everything in it came
// from drops. A folder that was there before (a data folder pointed at a
// home or shared folder) may hold anything of the user's.
constexpr QStringView madeHereMark = u".kestrova-shelf";

// What this program names files in a folder it did not make: its pictures
// ("Image 2024-05-01 09.30.00.png", "... 2.png", either language) and the
// temporary files of shelf.json writes.
bool isOwnName(const QString& name)
{
    static const QRegularExpression own(QStringLiteral(
        R"(^(?:(?:Image|Картинка) \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d(?: \d+)?\.png|shelf\.json\.[A-Za-z0-9]{6})$)"));
    return own.match(name).hasMatch();
}

// A drop cut short (the program killed while a file was copied in or a
// picture written, before the entry was saved) leaves a file that no entry
// will ever name or delete.
void removeUnnamedFiles(const QList<ShelfItem>& items, const QString& shelfFolder)
{
    const QSet<QString> named = namedInFolder(items, shelfFolder);
    const QDir folder(shelfFolder);
    const bool madeHere = QFileInfo(folder.filePath(madeHereMark.toString())).isFile();
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name == u"shelf.json" || name == madeHereMark ||
            name.startsWith(u"shelf.json.unreadable-") || named.contains(name))
            continue;
        if (madeHere)
            removeFileOrFolder(entry.filePath());
        else if (entry.isFile() && !entry.isSymLink() && isOwnName(name))
            QFile::remove(entry.filePath());
    }
}

} // namespace

ShelfStore::ShelfStore(const QString& baseDir, Pasteboard& pasteboard, Clock& clock,
                       Executor executor, QObject* parent)
    : QObject(parent), m_dir(baseDir + u"/shelf"), m_pasteboard(pasteboard),
      m_executor(std::move(executor)),
      m_saveRetry(
          clock, [this] { save(); },
          [this](const QString& problem) { Q_EMIT saveProblemChanged(problem); }),
      m_icons(iconCacheBytes), m_lifetime(std::make_shared<Lifetime>())
{
    m_lifetime->store = this;
    if (!QFileInfo::exists(m_dir) && makePrivateFolder(m_dir)) {
        QFile mark(m_dir + u'/' + madeHereMark);
        if (mark.open(QIODevice::WriteOnly))
            mark.close();
    }
    QFile file(m_dir + u"/shelf.json");
    if (!file.exists())
        return; // nothing names a file yet: nothing here is known to be ours
    const auto decoded =
        file.open(QIODevice::ReadOnly) ? ShelfFile::decode(file.readAll()) : std::nullopt;
    if (!decoded) {
        m_keepUnreadableFile = true;
        return;
    }
    m_items = *decoded;
    m_loaded = true;
}

void ShelfStore::removeLeftovers()
{
    // Files of a shelf.json that could not be read are never touched.
    if (m_loaded)
        removeUnnamedFiles(m_items, m_dir);
}

ShelfStore::~ShelfStore()
{
    std::lock_guard guard(m_lifetime->lock);
    m_lifetime->store = nullptr;
    m_lifetime->gone = true;
}

void ShelfStore::add(const QList<ShelfItem>& list)
{
    for (const ShelfItem& entry : list) {
        const auto same = std::find_if(m_items.begin(), m_items.end(), [&](const ShelfItem& x) {
            return x.kind == entry.kind && sameOptional(x.path, entry.path) &&
                   sameOptional(x.text, entry.text);
        });
        if (same == m_items.end()) {
            m_items.prepend(entry);
            continue;
        }
        ShelfItem existing = *same;
        m_items.erase(same);
        existing.date = QDateTime::currentDateTimeUtc();
        m_items.prepend(existing);
    }
    save();
    Q_EMIT itemsChanged();
}

void ShelfStore::remove(const QUuid& id)
{
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [&](const ShelfItem& item) { return item.id == id; });
    if (found == m_items.cend())
        return;
    const ShelfItem item = *found;
    m_items.erase(found);
    removeOwnedFile(item, m_dir);
    save();
    Q_EMIT itemsChanged();
}

void ShelfStore::clear()
{
    for (const ShelfItem& item : std::as_const(m_items))
        removeOwnedFile(item, m_dir);
    m_items.clear();
    save();
    Q_EMIT itemsChanged();
}

void ShelfStore::save()
{
    const QString path = m_dir + u"/shelf.json";
    if (m_keepUnreadableFile) {
        // Never overwrite what we could not read.
        if (!keepUnreadableFile(path)) {
            m_saveRetry.finished(tr("could not set the unreadable %1 aside").arg(path));
            return;
        }
        m_keepUnreadableFile = false;
    }
    // A failed write changes nothing in memory; the retry writes everything again.
    m_saveRetry.finished(writeFileAtomically(path, ShelfFile::encode(m_items)));
}

std::optional<QImage> ShelfStore::icon(const ShelfItem& item) const
{
    if (item.kind != ShelfItem::Kind::file || !item.path || !item.exists())
        return std::nullopt;
    if (const QImage* cached = m_icons.object(*item.path))
        return *cached;
    static const QStringList pictures = {QStringLiteral("png"),  QStringLiteral("jpg"),
                                         QStringLiteral("jpeg"), QStringLiteral("gif"),
                                         QStringLiteral("heic"), QStringLiteral("webp"),
                                         QStringLiteral("tiff"), QStringLiteral("bmp")};
    QImage image;
    if (pictures.contains(QFileInfo(*item.path).suffix().toLower())) {
        // Decoded straight at tile size: a 50-megapixel photo never sits in memory whole.
        QImageReader reader(*item.path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid())
            reader.setScaledSize(
                size.scaled(thumbnailPixels, thumbnailPixels, Qt::KeepAspectRatio));
        image = ImageDecode::read(reader);
    }
    if (image.isNull()) {
        const QMimeType type = QMimeDatabase().mimeTypeForFile(*item.path);
        QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
        if (themed.isNull())
            themed = QIcon::fromTheme(QStringLiteral("text-x-generic"));
        image = themed.pixmap(thumbnailPixels, thumbnailPixels).toImage();
        if (image.isNull()) {
            // No icon theme at all: a plain document-coloured square still shows a tile.
            image = QImage(thumbnailPixels, thumbnailPixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(255, 255, 255, 60));
        }
    }
    m_icons.insert(*item.path, new QImage(image), image.sizeInBytes());
    return image;
}
