// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/WaylandPasteboard.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace {

// What Wayland applications look for, and the X11 names XWayland ones ask for.
const QStringList textTypes = {u"text/plain;charset=utf-8"_s, u"text/plain"_s, u"UTF8_STRING"_s,
                               u"STRING"_s, u"TEXT"_s};

} // namespace

// The callbacks given to m_control run on its own thread. Each one only queues a call to this
// object, so take(), recordingChanged() and contentWasRead() run on the thread this object lives
// in, from its event loop.
WaylandPasteboard::WaylandPasteboard(QObject* parent)
    : ReadAheadPasteboard(parent),
      m_control(
          ClipboardTargets::next,
          [this](SelectionContent content) {
              QMetaObject::invokeMethod(
                  this,
                  [this, content = std::move(content)]() mutable {
                      // The inner lambda is mutable so that the content can be moved on instead of
                      // copied.
                      take(std::move(content), false);
                  },
                  Qt::QueuedConnection);
          },
          [this](bool recording) {
              QMetaObject::invokeMethod(
                  this, [this, recording] { recordingChanged(recording); }, Qt::QueuedConnection);
          })
{
    // Has to come before start(): the callback is stored without a lock, and the thread may use it
    // once it runs.
    m_control.setOnServed([this] {
        QMetaObject::invokeMethod(
            this, [this] { contentWasRead(); }, Qt::QueuedConnection);
    });
    m_watching = m_control.start();
}

// An empty string tells the callback that the problem is over. With no callback set the change is
// dropped, not kept for later.
void WaylandPasteboard::recordingChanged(bool recording)
{
    if (!m_onProblem)
        return;
    m_onProblem(recording ? QString()
                          : tr("Copies are not recorded: the Wayland compositor closed the "
                               "clipboard connection; Kestrova is reconnecting"));
}

// True means the content was handed to the DataControl thread, not that any application has read
// it.
bool WaylandPasteboard::publishWritten(const Written& written) const
{
    // Nothing can be put on the clipboard while the compositor is not connected.
    if (!m_control.connected())
        return false;
    SelectionContent offered;
    // Keeps the list of types and the map of bytes in step; the list also holds the order in which
    // they were added.
    const auto add = [&](const QString& type, const QByteArray& bytes) {
        offered.targets.append(type);
        offered.data.insert(type, bytes);
    };
    if (written.text) {
        const QByteArray utf8 = written.text->toUtf8();
        for (const QString& type : textTypes)
            add(type, utf8);
    }
    if (!written.urls.isEmpty()) {
        QByteArray list;
        QByteArray copied = "copy";
        for (const QUrl& url : written.urls) {
            list += url.toEncoded() + "\r\n";
            copied += '\n' + url.toEncoded();
        }
        add(u"text/uri-list"_s, list);
        if (written.filesCopied)
            add(u"x-special/gnome-copied-files"_s, copied);
    }
    if (written.png)
        add(u"image/png"_s, *written.png);
    if (written.tiff)
        add(u"image/tiff"_s, *written.tiff);
    // An extra type beside the content, which is still offered in full.
    if (written.concealed)
        add(ClipboardTargets::passwordHint(), "secret");
    m_control.publish(std::move(offered));
    return true;
}
