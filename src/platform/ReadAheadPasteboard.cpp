// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ReadAheadPasteboard.h"

#include <QMetaObject>
#include <malloc.h>

namespace {

// At 1,048,576 payload bytes or more, take() pays for trimming the heap; a smaller copy skips that
// cost.
constexpr qsizetype largeContentBytes = 1024 * 1024;

} // namespace

// Replaces any earlier callback and keeps the new one even when the answer is false. Only take()
// calls it: publishing our own writes moves the change count silently.
bool ReadAheadPasteboard::notifyChanges(std::function<void()> callback)
{
    m_onChange = std::move(callback);
    return watching();
}

void ReadAheadPasteboard::take(SelectionContent content, bool ownContent)
{
    // Writes still waiting go out first. Left pending, they would be published after this content
    // and replace it. From count 5, a successful publish gives 6 and the content taken here 7.
    publishPending();
    m_ownContent = ownContent;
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

QStringList ReadAheadPasteboard::types() const
{
    publishPending();
    return ClipboardTargets::types(m_content);
}

QList<QUrl> ReadAheadPasteboard::fileURLs() const
{
    publishPending();
    return ClipboardTargets::files(m_content);
}

std::optional<QString> ReadAheadPasteboard::string() const
{
    publishPending();
    return ClipboardTargets::text(m_content);
}

std::optional<QByteArray> ReadAheadPasteboard::data(ImageType type) const
{
    publishPending();
    return ClipboardTargets::image(m_content, type);
}

void ReadAheadPasteboard::clearContents()
{
    // Also drops the concealed mark, so markConcealed() has to come after this call and before the
    // publishing.
    m_written = {};
    schedulePublish();
}

void ReadAheadPasteboard::setString(const QString& text)
{
    m_written.text = text;
    schedulePublish();
}

void ReadAheadPasteboard::setData(const QByteArray& bytes, ImageType type)
{
    (type == ImageType::png ? m_written.png : m_written.tiff) = bytes;
    schedulePublish();
}

void ReadAheadPasteboard::writeFileURLs(const QList<QUrl>& urls)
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

void ReadAheadPasteboard::writeURL(const QUrl& url)
{
    m_written.urls = {url};
    m_written.filesCopied = false;
    m_written.text = url.toString();
    schedulePublish();
}

void ReadAheadPasteboard::schedulePublish()
{
    // One queued call serves all writes of a turn. If a read publishes them sooner, that call
    // finds nothing pending and returns.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this, [this] { publishPending(); }, Qt::QueuedConnection);
}

void ReadAheadPasteboard::publishPending() const
{
    if (!m_pending)
        return;
    // Cleared before the call below, so that a read made from inside publishWritten() does not
    // publish a second time.
    m_pending = false;
    m_published = publishWritten(m_written);
    if (!m_published)
        return; // what was there stays, and so does what we know of it
    m_ownContent = true;
    m_content =
        ClipboardTargets::written(m_written.text, m_written.urls, m_written.png, m_written.tiff);
    ++m_changeCount;
}

void ReadAheadPasteboard::contentWasRead() const
{
    // The list is emptied before the callbacks run, so each runs once, and one that calls
    // afterNextRead() again waits for the following read instead of changing the list being
    // walked.
    for (const auto& then : std::exchange(m_afterRead, {}))
        then();
}
