// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipboardWatcher.h"

#include "base/DetachedPool.h"
#include "history/ClipStore.h"
#include "history/CopiedPicture.h"
#include "history/ImageDecode.h"
#include "platform/Pasteboard.h"
#include "platform/Workspace.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace {

using namespace std::chrono_literals;

constexpr auto pollInterval = 350ms;
constexpr auto pollTolerance = 100ms;

// Copied pictures are decoded here, one at a time; quitting does not wait.
QThreadPool& decodePool()
{
    static QThreadPool* const pool = newDetachedPool(1);
    return *pool;
}

// Offered as TIFF too only up to this many pixels: the TIFF is made when the
// entry is picked, and uncompressed it is four bytes a pixel.
constexpr qint64 maxTiffPixels = qint64(16) * 1000 * 1000;

// A new entry as copied at `date` in `app`.
ClipItem stamped(ClipItem item, const QDateTime& date, const std::optional<RunningApplication>& app)
{
    item.date = date;
    if (app) {
        item.app = app->name;
        item.appBundle = app->id;
    }
    return item;
}

} // namespace

ClipboardWatcher::ClipboardWatcher(ClipStore& store, Pasteboard& pasteboard,
                                   const Workspace& workspace, Clock& clock, Executor decode)
    : m_store(store), m_pasteboard(pasteboard), m_workspace(workspace), m_clock(clock),
      m_decode(std::move(decode)), m_lastChange(pasteboard.changeCount())
{
    if (!m_decode)
        m_decode = [](std::function<void()> job) { decodePool().start(std::move(job)); };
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
    if (m_pasteboard.holdsOwnContent())
        return; // copied inside this program
    auto front = m_workspace.frontmostApplication();
    // Another program copied while this one still looks active (a panel
    // just closed): its name is not known.
    if (front && front->id == m_workspace.ownId())
        front.reset();
    if (recordFiles(front) || recordText(front))
        return;
    recordImage(front);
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
    record(stamped(ClipItem::ofFiles(paths), m_clock.now(), app));
    return true;
}

bool ClipboardWatcher::recordText(const std::optional<RunningApplication>& app)
{
    const auto text = m_pasteboard.string();
    if (!text || QStringView(*text).trimmed().isEmpty())
        return false;
    ClipItem item = ClipItem::ofText(*text);
    item.secret = m_store.secretIn(*text);
    if (item.secret && m_store.secretRule() == SecretRule::skip)
        return true; // handled: not recorded, and not read as a picture either
    record(stamped(std::move(item), m_clock.now(), app));
    return true;
}

void ClipboardWatcher::recordImage(const std::optional<RunningApplication>& app)
{
    const auto png = m_pasteboard.data(Pasteboard::ImageType::png);
    const auto data = png ? png : m_pasteboard.data(Pasteboard::ImageType::tiff);
    if (!data)
        return;
    if (CopiedPicture::refusedUndecoded(*data, png.has_value(), "a copied picture"))
        return;
    // Decoding checks that the bytes are a picture and, for a PNG, is all the
    // work: off the main thread, which keeps answering meanwhile.
    m_decode([this, alive = std::weak_ptr(m_alive), date = m_clock.now(), app, data = *data,
              isPng = png.has_value()] {
        auto picture = CopiedPicture::prepare(data, isPng);
        if (!picture)
            return;
        const ClipItem item =
            stamped(ClipItem::ofImage(ClipStore::hash(picture->png), picture->size), date, app);
        // Direct when decoded on the main thread, else queued to it.
        QMetaObject::invokeMethod(qApp, [this, alive, item, bytes = std::move(picture->png)] {
            if (alive.lock())
                record(item, bytes);
        });
    });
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
        // Other clipboard tools leave it out of their histories too.
        if (item.secret)
            m_pasteboard.markConcealed();
        break;
    case ClipKind::image: {
        m_pasteboard.setData(bytes, Pasteboard::ImageType::png);
        const QSize size = ImageDecode::headerSize(bytes);
        if (!size.isValid() || qint64(size.width()) * size.height() > maxTiffPixels)
            break; // PNG alone: every program that takes pictures reads it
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
    if (!publishOwnWrite())
        return false;
    m_store.bump(item.id);
    return true;
}

bool ClipboardWatcher::publishOwnWrite()
{
    const bool published = m_pasteboard.publish();
    m_lastChange = m_pasteboard.changeCount(); // our own change, never recorded
    return published;
}

bool ClipboardWatcher::writeText(const QString& text)
{
    ClipItem item = ClipItem::ofText(text);
    item.secret = m_store.secretIn(text);
    m_pasteboard.clearContents();
    m_pasteboard.setString(text);
    if (item.secret)
        m_pasteboard.markConcealed();
    if (!publishOwnWrite())
        return false;
    if (item.secret && m_store.secretRule() == SecretRule::skip)
        return true;
    m_store.add(stamped(std::move(item), m_clock.now(),
                        RunningApplication{QStringLiteral("Kestrova"), {}}));
    return true;
}

void ClipboardWatcher::clearIfHolding(const QList<ClipRecord>& secrets)
{
    const std::optional<QString> held = m_pasteboard.string();
    if (!held || !m_pasteboard.fileURLs().isEmpty())
        return;
    const QString hash = u"t:" + ClipStore::hashText(*held);
    const bool holdsOne = std::any_of(secrets.cbegin(), secrets.cend(), [&](const ClipRecord& s) {
        return s->kind == ClipKind::text && s->hash == hash;
    });
    if (!holdsOne)
        return;
    // An empty clipboard of our own, whoever held the secret before.
    m_pasteboard.clearContents();
    publishOwnWrite();
}
