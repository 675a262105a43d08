#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The system clipboard as the capture and paste code needs it. All calls on
// the main thread.
class Pasteboard
{
public:
    enum class ImageType
    {
        png,
        tiff, // TIFF, else any other image encoding on offer
    };

    virtual ~Pasteboard() = default;

    // Moves whenever the content changes, by anyone; reading it is free.
    virtual qint64 changeCount() const = 0;
    // The type identifiers the content offers; includes the concealed marker
    // "org.nspasteboard.ConcealedType" for content a password manager marked.
    virtual QStringList types() const = 0;
    // Local file URLs in clipboard order; empty when there are none.
    virtual QList<QUrl> fileURLs() const = 0;
    virtual std::optional<QString> string() const = 0;
    virtual std::optional<QByteArray> data(ImageType type) const = 0;

    // Writing always starts with clearContents(); each write adds to the content.
    virtual void clearContents() = 0;
    virtual void setString(const QString& text) = 0;
    virtual void setData(const QByteArray& bytes, ImageType type) = 0;
    virtual void writeFileURLs(const QList<QUrl>& urls) = 0;
    virtual void writeURL(const QUrl& url) = 0;
};
