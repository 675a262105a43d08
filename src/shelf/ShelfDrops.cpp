// Material that crosses the shelf's edge: drops coming in, drags and copies going out.
#include "shelf/ShelfStore.h"

#include "base/Lang.h"
#include "platform/Pasteboard.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QStandardPaths>
#include <QThreadPool>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace {

// What one dropped thing turned out to be, copied out of the drop event.
using Material = std::variant<QUrl, QByteArray /* picture data */, QString>;

QList<Material> materialOf(const QMimeData& drop)
{
    QList<Material> material;
    if (drop.hasUrls()) {
        for (const QUrl& url : drop.urls())
            material.append(url);
        return material;
    }
    for (const QString& format : drop.formats()) {
        if (format.startsWith(u"image/")) {
            material.append(drop.data(format));
            return material;
        }
    }
    if (drop.hasText())
        material.append(drop.text());
    return material;
}

// Creates an empty file or folder under a free name in `dir`: "x.png", then
// "x 2.png", "x 3.png"... Creation is exclusive, so two loads running at the
// same time never get the same place and nothing is ever overwritten.
std::optional<QString> createUnique(const QString& dir, const QString& name, bool folder)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot + 1) : QString();
    for (int n = 1;; ++n) {
        QString candidate = name;
        if (n > 1) {
            candidate = base + u' ' + QString::number(n);
            if (!extension.isEmpty())
                candidate += u'.' + extension;
        }
        const QString path = dir + u'/' + candidate;
        const QByteArray native = QFile::encodeName(path);
        if (folder) {
            if (::mkdir(native.constData(), 0700) == 0)
                return path;
        } else {
            const int fd =
                ::open(native.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (fd >= 0) {
                ::close(fd);
                return path;
            }
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
}

// Fills a freshly created file with the source's bytes.
bool copyFileInto(const QString& source, const QString& target)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        return false;
    char buffer[64 * 1024];
    for (qint64 read; (read = in.read(buffer, sizeof buffer)) > 0;) {
        if (out.write(buffer, read) != read)
            return false;
    }
    return in.error() == QFileDevice::NoError;
}

bool copyFolderInto(const QString& source, const QString& target)
{
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = target + u'/' + QDir(source).relativeFilePath(from);
        const QFileInfo info = it.fileInfo();
        const bool ok = info.isDir() && !info.isSymLink() ? QDir().mkpath(to)
                        : info.isSymLink()                ? QFile::link(info.symLinkTarget(), to)
                                                          : QFile::copy(from, to);
        if (!ok)
            return false;
    }
    return true;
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

} // namespace

// The working state of one accept call, shared with its loads.
struct ShelfStore::Drop
{
    QString dir;
    std::mutex lock;
    QList<std::pair<qsizetype, ShelfItem>> results;
    std::atomic<qsizetype> remaining{0};
};

const QStringList& ShelfStore::dropTypes()
{
    static const QStringList types = {QStringLiteral("text/uri-list"),
                                      QStringLiteral("text/x-moz-url"), QStringLiteral("image/png"),
                                      QStringLiteral("text/plain;charset=utf-8"),
                                      QStringLiteral("text/plain")};
    return types;
}

void ShelfStore::accept(const QMimeData& drop)
{
    const QList<Material> material = materialOf(drop);
    auto state = std::make_shared<Drop>();
    state->dir = m_dir;
    state->remaining = material.size();

    // Runs on the main thread once every load is done.
    const auto finish = [this, state] {
        QMetaObject::invokeMethod(
            this,
            [this, state] {
                std::sort(state->results.begin(), state->results.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
                QList<ShelfItem> items;
                for (const auto& [position, item] : state->results)
                    items.append(item);
                add(items);
            },
            Qt::QueuedConnection);
    };
    if (material.isEmpty()) {
        finish();
        return;
    }
    const Executor run = m_executor ? m_executor : [](std::function<void()> job) {
        QThreadPool::globalInstance()->start(std::move(job));
    };
    for (qsizetype position = 0; position < material.size(); ++position) {
        run([state, finish, position, thing = material[position]] {
            std::optional<ShelfItem> item;
            if (const auto* url = std::get_if<QUrl>(&thing)) {
                item = url->isLocalFile()
                           ? fileItem(state->dir, *url)
                           : textEntry(ShelfItem::Kind::link, url->toString(QUrl::FullyEncoded));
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
                finish();
        });
    }
}

ShelfItem ShelfStore::fileItem(const QString& dir, const QUrl& url)
{
    const QString path = QDir::cleanPath(url.toLocalFile());
    if (!isTemporary(path))
        return fileEntry(path, false);
    // The dragging application usually deletes its temporary file after the drop.
    const bool folder = QFileInfo(path).isDir();
    const auto copy = createUnique(dir, QFileInfo(path).fileName(), folder);
    if (copy && (folder ? copyFolderInto(path, *copy) : copyFileInto(path, *copy)))
        return fileEntry(*copy, true);
    if (copy)
        folder ? (void)QDir(*copy).removeRecursively() : (void)QFile::remove(*copy);
    return fileEntry(path, false);
}

std::optional<ShelfItem> ShelfStore::saveImage(const QString& dir, const QByteArray& data)
{
    const QImage image = QImage::fromData(data);
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    const QString name =
        L("Картинка", "Image") + u' ' +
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
    if (oneToken && url.isValid() && url.scheme().startsWith(u"http"))
        return textEntry(ShelfItem::Kind::link, trimmed);
    return textEntry(ShelfItem::Kind::text, string);
}

QMimeData* ShelfStore::provider(const ShelfItem& item) const
{
    auto* data = new QMimeData;
    const auto url = item.url();
    switch (item.kind) {
    case ShelfItem::Kind::file:
        if (url && item.exists())
            data->setUrls({*url});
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

void ShelfStore::airDrop(const QList<ShelfItem>&)
{
    // Linux has no AirDrop service, so the payload never has a taker.
    if (m_beep)
        m_beep();
}
