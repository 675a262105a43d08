#pragma once

#include "platform/Pasteboard.h"

#include <QObject>

class QClipboard;
class QMimeData;

// The X11 CLIPBOARD selection through QClipboard (PRIMARY is never used).
// Qt bounds every read from another owner by its own timeout (5 s), so an
// owner that never answers costs the main thread at most that per request.
// The writes after one clearContents() are published together, in one
// ownership of the selection: at the end of the current turn of the event
// loop, or earlier when the clipboard or its change count is read (the
// watcher reads the count right after writing).
class X11Pasteboard final : public QObject, public Pasteboard
{
    Q_OBJECT

public:
    explicit X11Pasteboard(QClipboard* clipboard, QObject* parent = nullptr);

    qint64 changeCount() const override
    {
        publishPending();
        return m_changeCount;
    }
    QStringList types() const override;
    QList<QUrl> fileURLs() const override;
    std::optional<QString> string() const override;
    std::optional<QByteArray> data(ImageType type) const override;

    void clearContents() override;
    void setString(const QString& text) override;
    void setData(const QByteArray& bytes, ImageType type) override;
    void writeFileURLs(const QList<QUrl>& urls) override;
    void writeURL(const QUrl& url) override;

private:
    const QMimeData* content() const;
    // Publishing is no change of what this object holds, so readers may do it.
    void schedulePublish();
    void publishPending() const;

    QClipboard* m_clipboard;
    mutable qint64 m_changeCount = 0;
    mutable bool m_pending = false;
    // What this program has put on the clipboard since the last clearContents().
    struct Written
    {
        std::optional<QString> text;
        QList<QUrl> urls;
        bool filesCopied = false;
        std::optional<QByteArray> png;
        std::optional<QByteArray> tiff;
    } m_written;
};
