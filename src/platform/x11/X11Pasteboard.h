// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Pasteboard.h"
#include "platform/x11/SelectionReader.h"
#include "platform/x11/SelectionTimeGuard.h"

#include <QObject>
#include <memory>

class QClipboard;
class QMimeData;

// The X11 CLIPBOARD selection (PRIMARY only on request, for terminals that
// paste nothing else). Other owners' content
// is read ahead by a SelectionReader off the main thread, as far as the
// capture rules need it, and every read answers from that copy: nothing
// here ever waits for another application. Writes go through QClipboard;
// the writes after one clearContents() are published together, in one
// ownership of the selection: at the end of the current turn of the event
// loop, or earlier when the change count is read (the watcher reads it right
// after writing).
class X11Pasteboard final : public QObject, public Pasteboard
{
    Q_OBJECT

public:
    explicit X11Pasteboard(QClipboard* clipboard, QObject* parent = nullptr);
    ~X11Pasteboard() override;

    qint64 changeCount() const override
    {
        publishPending();
        return m_changeCount;
    }
    QStringList types() const override;
    QList<QUrl> fileURLs() const override;
    std::optional<QString> string() const override;
    std::optional<QByteArray> data(ImageType type) const override;
    bool holdsOwnContent() const override
    {
        publishPending();
        return m_ownContent;
    }
    bool notifyChanges(std::function<void()> callback) override;

    void clearContents() override;
    void setString(const QString& text) override;
    void setData(const QByteArray& bytes, ImageType type) override;
    void writeFileURLs(const QList<QUrl>& urls) override;
    void writeURL(const QUrl& url) override;
    bool publish() override
    {
        publishPending();
        return m_published;
    }

    // Offers what this program last wrote as the PRIMARY selection too.
    void offerAsPrimary();

private:
    QMimeData* writtenMimeData() const;
    void receive(SelectionContent content);
    // Publishing is no change of what this object holds, so readers may do it.
    void schedulePublish();
    void publishPending() const;

    QClipboard* m_clipboard;
    mutable qint64 m_changeCount = 0;
    mutable bool m_pending = false;
    // The content last read from another owner or last published by us.
    mutable SelectionContent m_content;
    // Our own window while this program owns the clipboard.
    mutable quint32 m_ownOwner = 0;
    mutable bool m_ownContent = false;
    mutable bool m_published = true; // the last publishing took the clipboard
    mutable SelectionTimeGuard m_timeGuard;
    std::function<void()> m_onChange;
    // What this program has put on the clipboard since the last clearContents().
    struct Written
    {
        std::optional<QString> text;
        QList<QUrl> urls;
        bool filesCopied = false;
        std::optional<QByteArray> png;
        std::optional<QByteArray> tiff;
    } m_written;
    std::unique_ptr<SelectionReader> m_reader; // last: stops before the rest goes
};
