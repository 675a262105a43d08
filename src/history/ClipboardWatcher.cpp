#include "history/ClipboardWatcher.h"

#include "history/ClipStore.h"
#include "history/ImageDecode.h"
#include "platform/Pasteboard.h"
#include "platform/Workspace.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

using namespace std::chrono_literals;

constexpr auto pollInterval = 350ms;
constexpr auto pollTolerance = 100ms;

std::optional<QByteArray> encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace

ClipboardWatcher::ClipboardWatcher(ClipStore& store, Pasteboard& pasteboard,
                                   const Workspace& workspace, Clock& clock)
    : m_store(store), m_pasteboard(pasteboard), m_workspace(workspace), m_clock(clock),
      m_lastChange(pasteboard.changeCount())
{
}

void ClipboardWatcher::start()
{
    if (!m_pasteboard.notifyChanges([this] { check(); }))
        m_timer = m_clock.every(pollInterval, pollTolerance, [this] { check(); });
}

void ClipboardWatcher::setOnNewItem(std::function<void(const ClipItem&)> callback)
{
    m_onNewItem = std::move(callback);
}

void ClipboardWatcher::check()
{
    const qint64 count = m_pasteboard.changeCount();
    if (count == m_lastChange)
        return;
    m_lastChange = count; // consumed, whatever follows decides
    if (m_paused)
        return;
    const QStringList types = m_pasteboard.types();
    for (const QString& type : types) {
        if (Pasteboard::ignoredTypes().contains(type))
            return;
    }
    const auto front = m_workspace.frontmostApplication();
    const std::optional<QString> frontId = front ? front->id : std::nullopt;
    if (frontId == m_workspace.ownId())
        return; // copied inside this program
    if (recordFiles(front) || recordText(front))
        return;
    recordImage(front);
}

ClipItem ClipboardWatcher::newItem(ClipKind kind,
                                   const std::optional<RunningApplication>& app) const
{
    ClipItem item;
    item.id = QUuid::createUuid();
    item.kind = kind;
    item.date = m_clock.now();
    if (app) {
        item.app = app->name;
        item.appBundle = app->id;
    }
    return item;
}

void ClipboardWatcher::record(const ClipItem& item, const std::optional<QByteArray>& imageBytes)
{
    const std::optional<ClipItem> front =
        imageBytes ? m_store.addImage(item, *imageBytes) : m_store.add(item);
    if (front && m_onNewItem)
        m_onNewItem(*front);
}

bool ClipboardWatcher::recordFiles(const std::optional<RunningApplication>& app)
{
    const QList<QUrl> urls = m_pasteboard.fileURLs();
    if (urls.isEmpty())
        return false;
    QStringList paths;
    for (const QUrl& url : urls)
        paths.append(url.toLocalFile());
    ClipItem item = newItem(ClipKind::files, app);
    item.text = paths.join(u'\n');
    item.hash = u"f:" + ClipStore::hashText(*item.text);
    record(item);
    return true;
}

bool ClipboardWatcher::recordText(const std::optional<RunningApplication>& app)
{
    const auto text = m_pasteboard.string();
    if (!text || QStringView(*text).trimmed().isEmpty())
        return false;
    ClipItem item = newItem(ClipKind::text, app);
    item.text = *text;
    item.hash = u"t:" + ClipStore::hashText(*text);
    record(item);
    return true;
}

void ClipboardWatcher::recordImage(const std::optional<RunningApplication>& app)
{
    const auto png = m_pasteboard.data(Pasteboard::ImageType::png);
    const auto data = png ? png : m_pasteboard.data(Pasteboard::ImageType::tiff);
    if (!data)
        return;
    // Refuse before decoding: a huge image costs memory to decode, not just to store.
    if (png && png->size() >= imageByteLimit)
        return;
    const QImage image = ImageDecode::fromData(*data);
    if (image.isNull())
        return;
    const auto bytes = png ? png : encodePng(image);
    if (!bytes || bytes->size() >= imageByteLimit)
        return;
    const QString digest = ClipStore::hash(*bytes);
    ClipItem item = newItem(ClipKind::image, app);
    item.imageName = digest.left(24) + u".png";
    item.imageSize = PixelSize{double(image.width()), double(image.height())};
    item.hash = u"i:" + digest;
    record(item, bytes);
}

bool ClipboardWatcher::write(const ClipItem& item)
{
    QByteArray bytes;
    if (item.kind == ClipKind::image) {
        const auto path = m_store.imageURL(item);
        QFile file(path.value_or(QString()));
        if (!path || !file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError || bytes.isEmpty())
            return false;
    }
    m_pasteboard.clearContents();
    switch (item.kind) {
    case ClipKind::text:
        m_pasteboard.setString(item.text.value_or(QString()));
        break;
    case ClipKind::image: {
        m_pasteboard.setData(bytes, Pasteboard::ImageType::png);
        QByteArray tiff;
        QBuffer buffer(&tiff);
        const QImage image = ImageDecode::fromData(bytes, "PNG");
        if (!image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "TIFF"))
            m_pasteboard.setData(tiff, Pasteboard::ImageType::tiff);
        break;
    }
    case ClipKind::files: {
        QList<QUrl> urls;
        for (const QString& path : item.paths())
            urls.append(QUrl::fromLocalFile(path));
        m_pasteboard.writeFileURLs(urls);
        break;
    }
    }
    m_lastChange = m_pasteboard.changeCount();
    m_store.bump(item.id);
    return true;
}

void ClipboardWatcher::writeText(const QString& text)
{
    m_pasteboard.clearContents();
    m_pasteboard.setString(text);
    m_lastChange = m_pasteboard.changeCount();
    ClipItem item = newItem(ClipKind::text, RunningApplication{QStringLiteral("Kestrova"), {}});
    item.text = text;
    item.hash = u"t:" + ClipStore::hashText(text);
    m_store.add(item);
}
