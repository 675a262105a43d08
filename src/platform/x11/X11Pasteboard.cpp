// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/X11Pasteboard.h"

#include "platform/x11/ClipboardTargets.h"
#include "platform/x11/QtConnection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdlib>
#include <malloc.h>
#include <xcb/xcb.h>

namespace {

const QString gnomeFiles = QStringLiteral("x-special/gnome-copied-files");

// The window that owns CLIPBOARD now, asked on Qt's own connection.
quint32 clipboardOwner()
{
    xcb_connection_t* c = qtConnection();
    if (!c)
        return 0;
    static const xcb_atom_t clipboard = [c] {
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr);
        const xcb_atom_t value = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atom);
        return value;
    }();
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const quint32 window = owner ? owner->owner : 0;
    std::free(owner);
    return window;
}

// Whether `window` was made on Qt's connection, that is by this program: X
// gives every client its own range of resource ids.
bool isOwnWindow(quint32 window)
{
    xcb_connection_t* c = qtConnection();
    if (!c || window == 0)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

constexpr qsizetype largeContentBytes = 1024 * 1024;

} // namespace

X11Pasteboard::X11Pasteboard(QClipboard* clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard)
{
    m_reader =
        std::make_unique<SelectionReader>(ClipboardTargets::next, [this](SelectionContent content) {
            QMetaObject::invokeMethod(
                this,
                [this, content = std::move(content)]() mutable { receive(std::move(content)); },
                Qt::QueuedConnection);
        });
    if (!m_reader->start())
        m_reader.reset();
    qGuiApp->installNativeEventFilter(&m_timeGuard);
}

X11Pasteboard::~X11Pasteboard()
{
    qGuiApp->removeNativeEventFilter(&m_timeGuard);
    m_reader.reset(); // no delivery from its thread from here on
}

bool X11Pasteboard::notifyChanges(std::function<void()> callback)
{
    m_onChange = std::move(callback);
    return m_reader != nullptr;
}

void X11Pasteboard::receive(SelectionContent content)
{
    publishPending();
    // Our own publishing, read back: already counted.
    if (content.owner == m_ownOwner)
        return;
    m_ownContent = isOwnWindow(content.owner);
    m_content = std::move(content);
    ++m_changeCount;
    if (m_onChange)
        m_onChange();
    // Recording a large clip (a list of 100,000 files) frees many megabytes of
    // small allocations, which glibc would otherwise keep for good.
    qsizetype bytes = 0;
    for (const QByteArray& data : std::as_const(m_content.data))
        bytes += data.size();
    if (bytes >= largeContentBytes)
        ::malloc_trim(0);
}

QStringList X11Pasteboard::types() const
{
    publishPending();
    return ClipboardTargets::types(m_content);
}

QList<QUrl> X11Pasteboard::fileURLs() const
{
    publishPending();
    return ClipboardTargets::files(m_content);
}

std::optional<QString> X11Pasteboard::string() const
{
    publishPending();
    return ClipboardTargets::text(m_content);
}

std::optional<QByteArray> X11Pasteboard::data(ImageType type) const
{
    publishPending();
    return ClipboardTargets::image(m_content, type);
}

void X11Pasteboard::clearContents()
{
    m_written = {};
    schedulePublish();
}

void X11Pasteboard::setString(const QString& text)
{
    m_written.text = text;
    schedulePublish();
}

void X11Pasteboard::setData(const QByteArray& bytes, ImageType type)
{
    (type == ImageType::png ? m_written.png : m_written.tiff) = bytes;
    schedulePublish();
}

void X11Pasteboard::writeFileURLs(const QList<QUrl>& urls)
{
    m_written.urls = urls;
    m_written.filesCopied = true;
    // Terminals and editors take the paths as text.
    QStringList paths;
    for (const QUrl& url : urls)
        paths.append(url.toLocalFile());
    m_written.text = paths.join(u'\n');
    schedulePublish();
}

void X11Pasteboard::writeURL(const QUrl& url)
{
    m_written.urls = {url};
    m_written.filesCopied = false;
    m_written.text = url.toString();
    schedulePublish();
}

void X11Pasteboard::schedulePublish()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this, [this] { publishPending(); }, Qt::QueuedConnection);
}

QMimeData* X11Pasteboard::writtenMimeData() const
{
    auto* mime = new QMimeData;
    if (m_written.text)
        mime->setText(*m_written.text);
    if (!m_written.urls.isEmpty()) {
        mime->setUrls(m_written.urls);
        if (m_written.filesCopied) {
            QByteArray copied = "copy";
            for (const QUrl& url : std::as_const(m_written.urls))
                copied += '\n' + url.toEncoded();
            mime->setData(gnomeFiles, copied);
        }
    }
    if (m_written.png)
        mime->setData(QStringLiteral("image/png"), *m_written.png);
    if (m_written.tiff)
        mime->setData(QStringLiteral("image/tiff"), *m_written.tiff);
    return mime;
}

void X11Pasteboard::publishPending() const
{
    if (!m_pending)
        return;
    m_pending = false;
    if (m_timeGuard.qtClockAhead())
        m_timeGuard.putQtClockBack();
    m_clipboard->setMimeData(writtenMimeData(), QClipboard::Clipboard);
    const quint32 owner = clipboardOwner();
    m_published = isOwnWindow(owner);
    if (!m_published)
        return; // what was there stays, and so does what we know of it
    m_ownOwner = owner;
    m_ownContent = true;
    m_content =
        ClipboardTargets::written(m_written.text, m_written.urls, m_written.png, m_written.tiff);
    ++m_changeCount;
}

void X11Pasteboard::offerAsPrimary()
{
    publishPending();
    if (m_ownContent)
        m_clipboard->setMimeData(writtenMimeData(), QClipboard::Selection);
}
