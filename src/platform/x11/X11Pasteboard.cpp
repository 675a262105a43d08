// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/X11Pasteboard.h"

#include "platform/ClipboardTargets.h"
#include "platform/x11/QtConnection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <cstdlib>
#include <malloc.h>
#include <xcb/xcb.h>

namespace {

// Publishes this program's content on CLIPBOARD through Qt, and passes content found by the
// SelectionReader to the base class. publishWritten claims the selection, asks the server who owns
// it now and keeps that window in m_ownOwner; receive compares against it to drop our own content
// when it is read back.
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
    // With a base of 0x04600000 and a mask of 0x001fffff, window 0x04600007 is ours, since
    // clearing the mask bits leaves the base; 0x04800007 leaves 0x04800000 and is not.
    xcb_connection_t* c = qtConnection();
    if (!c || window == 0)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

} // namespace

X11Pasteboard::X11Pasteboard(QClipboard* clipboard, QObject* parent)
    : ReadAheadPasteboard(parent), m_clipboard(clipboard)
{
    m_reader =
        std::make_unique<SelectionReader>(ClipboardTargets::next, [this](SelectionContent content) {
            // The reader works on its own thread; the queued call brings the content to this
            // object's thread, and Qt drops the call if this object is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, content = std::move(content)]() mutable { receive(std::move(content)); },
                Qt::QueuedConnection);
        });
    // watching() only tests m_reader for null, so a reader that failed to start must not be kept.
    if (!m_reader->start())
        m_reader.reset();
    qGuiApp->installNativeEventFilter(&m_timeGuard);
}

X11Pasteboard::~X11Pasteboard()
{
    qGuiApp->removeNativeEventFilter(&m_timeGuard);
    m_reader.reset(); // no delivery from its thread from here on
}

void X11Pasteboard::receive(SelectionContent content)
{
    publishPending();
    // Our own publishing, read back: already counted.
    if (content.owner == m_ownOwner)
        return;
    const bool own = isOwnWindow(content.owner);
    take(std::move(content), own);
}

namespace {

// Qt hands its data to another program through this, when asked for it.
class ServedMimeData final : public QMimeData
{
public:
    explicit ServedMimeData(std::function<void()> served) : m_served(std::move(served)) {}

protected:
    QVariant retrieveData(const QString& type, QMetaType meta) const override
    {
        m_served();
        return QMimeData::retrieveData(type, meta);
    }

private:
    std::function<void()> m_served;
};

} // namespace

// The clipboard takes ownership of the result and may keep it longer than this object lives, hence
// the QPointer, tested when data is asked for and again when the queued call runs.
QMimeData* X11Pasteboard::writtenMimeData(const Written& written) const
{
    // Told after Qt has sent the data, at the next turn of the loop.
    auto* mime = new ServedMimeData([self = QPointer<const X11Pasteboard>(this)] {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            const_cast<X11Pasteboard*>(self.data()),
            [self] {
                if (self)
                    self->contentWasRead();
            },
            Qt::QueuedConnection);
    });
    if (written.text)
        mime->setText(*written.text);
    if (!written.urls.isEmpty()) {
        mime->setUrls(written.urls);
        if (written.filesCopied) {
            // The format is the word copy, then one encoded URL per line with no newline at the
            // end, so two files make three lines.
            QByteArray copied = "copy";
            for (const QUrl& url : std::as_const(written.urls))
                copied += '\n' + url.toEncoded();
            mime->setData(gnomeFiles, copied);
        }
    }
    if (written.png)
        mime->setData(QStringLiteral("image/png"), *written.png);
    if (written.tiff)
        mime->setData(QStringLiteral("image/tiff"), *written.tiff);
    if (written.concealed)
        mime->setData(ClipboardTargets::passwordHint(), "secret");
    return mime;
}

bool X11Pasteboard::publishWritten(const Written& written) const
{
    // The X server ignores a claim on a selection stamped later than its own time, so this has to
    // come before setMimeData makes the claim.
    if (m_timeGuard.qtClockAhead())
        m_timeGuard.putQtClockBack();
    m_clipboard->setMimeData(writtenMimeData(written), QClipboard::Clipboard);
    // setMimeData reports no failure, so the server's answer decides whether the claim held; if
    // not, m_ownOwner keeps its earlier value.
    const quint32 owner = clipboardOwner();
    if (!isOwnWindow(owner))
        return false;
    m_ownOwner = owner;
    return true;
}

void X11Pasteboard::offerAsPrimary()
{
    if (holdsOwnContent())
        m_clipboard->setMimeData(writtenMimeData(written()), QClipboard::Selection);
}
