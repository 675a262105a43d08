#include "platform/x11/X11Pasteboard.h"

#include <QClipboard>
#include <QImageReader>
#include <QMimeData>

namespace {

const QString concealedType = QStringLiteral("org.nspasteboard.ConcealedType");
const QString passwordHint = QStringLiteral("x-kde-passwordManagerHint");
const QString gnomeFiles = QStringLiteral("x-special/gnome-copied-files");
const QString uriList = QStringLiteral("text/uri-list");

QList<QUrl> localFiles(const QList<QUrl>& urls)
{
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            files.append(url);
    }
    return files;
}

} // namespace

X11Pasteboard::X11Pasteboard(QClipboard* clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard)
{
    connect(m_clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            ++m_changeCount;
    });
}

const QMimeData* X11Pasteboard::content() const
{
    publishPending();
    return m_clipboard->mimeData(QClipboard::Clipboard);
}

QStringList X11Pasteboard::types() const
{
    const QMimeData* mime = content();
    if (!mime)
        return {};
    QStringList formats = mime->formats();
    // Linux password managers mark secrets with this hint instead of a type.
    if (formats.contains(passwordHint) && mime->data(passwordHint).trimmed() == "secret")
        formats.append(concealedType);
    return formats;
}

QList<QUrl> X11Pasteboard::fileURLs() const
{
    const QMimeData* mime = content();
    if (!mime)
        return {};
    const QStringList formats = mime->formats();
    if (formats.contains(uriList)) {
        if (const QList<QUrl> files = localFiles(mime->urls()); !files.isEmpty())
            return files;
    }
    if (formats.contains(gnomeFiles)) {
        // "copy" or "cut", then one URL per line.
        QList<QByteArray> lines = mime->data(gnomeFiles).split('\n');
        if (!lines.isEmpty())
            lines.removeFirst();
        QList<QUrl> urls;
        for (const QByteArray& line : std::as_const(lines)) {
            if (!line.trimmed().isEmpty())
                urls.append(QUrl::fromEncoded(line.trimmed()));
        }
        return localFiles(urls);
    }
    return {};
}

std::optional<QString> X11Pasteboard::string() const
{
    const QMimeData* mime = content();
    if (!mime || !mime->hasText())
        return std::nullopt;
    return mime->text();
}

std::optional<QByteArray> X11Pasteboard::data(ImageType type) const
{
    const QMimeData* mime = content();
    if (!mime)
        return std::nullopt;
    const QStringList formats = mime->formats();
    QString wanted =
        type == ImageType::png ? QStringLiteral("image/png") : QStringLiteral("image/tiff");
    if (type == ImageType::tiff && !formats.contains(wanted)) {
        // Any other image encoding Qt can decode stands in for TIFF.
        const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
        wanted.clear();
        for (const QString& format : formats) {
            if (format != u"image/png" && format.startsWith(u"image/") &&
                readable.contains(format.toLatin1())) {
                wanted = format;
                break;
            }
        }
    }
    if (wanted.isEmpty() || !formats.contains(wanted))
        return std::nullopt;
    const QByteArray bytes = mime->data(wanted);
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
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

void X11Pasteboard::publishPending() const
{
    if (!m_pending)
        return;
    m_pending = false;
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
    const qint64 before = m_changeCount;
    m_clipboard->setMimeData(mime, QClipboard::Clipboard);
    // Our own write counts as a change even where Qt does not report it.
    if (m_changeCount == before)
        ++m_changeCount;
}
