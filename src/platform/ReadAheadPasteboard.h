// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ClipboardTargets.h"
#include "platform/Pasteboard.h"

#include <QObject>
#include <functional>
#include <vector>

// A clipboard whose content is read ahead off the main thread: every read
// answers from the last copy taken (`take`), so nothing here ever waits for
// another application. The writes after one clearContents() are published
// together: at the end of the current turn of the event loop, or earlier
// when the change count is read (the watcher reads it right after writing).
class ReadAheadPasteboard : public QObject, public Pasteboard
{
    Q_OBJECT

public:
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
    void markConcealed() override { m_written.concealed = true; }
    bool publish() override
    {
        publishPending();
        return m_published;
    }
    void afterNextRead(std::function<void()> then) override
    {
        m_afterRead.push_back(std::move(then));
    }

protected:
    // What this program has put on the clipboard since the last clearContents().
    struct Written
    {
        std::optional<QString> text;
        QList<QUrl> urls;
        bool filesCopied = false;
        std::optional<QByteArray> png;
        std::optional<QByteArray> tiff;
        bool concealed = false; // offered with the password managers' hint
    };

    using QObject::QObject;

    // Whether changes made by others are seen.
    virtual bool watching() const = 0;
    // Puts `written` on the clipboard; false when the system refused it.
    virtual bool publishWritten(const Written& written) const = 0;

    // Another owner's content, read in full: a change.
    void take(SelectionContent content, bool ownContent);
    // Publishing is no change of what this object holds, so readers may do it.
    void publishPending() const;
    const Written& written() const { return m_written; }
    // Another program was sent what this one published; main thread.
    // Being read is no change of what this object holds.
    void contentWasRead() const;

private:
    void schedulePublish();

    mutable std::vector<std::function<void()>> m_afterRead;
    std::function<void()> m_onChange;
    Written m_written;
    mutable qint64 m_changeCount = 0;
    mutable bool m_pending = false;
    // The content last read from another owner or last published by us.
    mutable SelectionContent m_content;
    mutable bool m_ownContent = false;
    mutable bool m_published = true; // the last publishing took the clipboard
};
