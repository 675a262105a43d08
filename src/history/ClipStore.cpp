#include "history/ClipStore.h"

#include "base/AtomicFile.h"
#include "history/HistoryFile.h"
#include "history/TextRecognizer.h"
#include "platform/AppIconSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <openssl/sha.h>

namespace {

using namespace std::chrono_literals;

constexpr auto saveDelay = 400ms;
// Decoded full-size images kept for the views; a 4K screenshot is about 33 MB.
constexpr qsizetype thumbCacheBytes = 128 * 1024 * 1024;

// Image names come from the history file, which anything may have written:
// only a plain file name may turn into a path.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

} // namespace

ClipStore::ClipStore(QString dir, Settings settings, Clock& clock, const AppIconSource& icons,
                     QObject* parent)
    : QObject(parent), m_dir(std::move(dir)), m_imagesDir(m_dir + u"/images"),
      m_settings(std::move(settings)), m_clock(clock), m_icons(icons), m_thumbs(thumbCacheBytes)
{
    // The history holds whatever the user copied: keep it to the user.
    makePrivateFolder(m_dir);
    makePrivateFolder(m_imagesDir);
    load();
}

ClipStore::~ClipStore() = default;

QString ClipStore::hash(QByteArrayView bytes)
{
    // libcrypto rather than QCryptographicHash: it uses the processor's vector
    // units and hashes a 10 MB copy several times faster.
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<size_t>(bytes.size()),
           digest);
    static constexpr char hex[] = "0123456789abcdef";
    QString text(2 * SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    QChar* out = text.data();
    for (const unsigned char byte : digest) {
        *out++ = QLatin1Char(hex[byte >> 4]);
        *out++ = QLatin1Char(hex[byte & 0xf]);
    }
    return text;
}

QString ClipStore::historyPath() const
{
    return m_dir + u"/history.json";
}

void ClipStore::load()
{
    QFile file(historyPath());
    if (!file.exists()) {
        m_sweepImages = true;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_keepUnreadableFile = true;
        return;
    }
    auto decoded = HistoryFile::decode(HistoryFile::readPadded(file));
    if (!decoded) {
        m_keepUnreadableFile = true;
        return;
    }
    m_items = std::move(*decoded);
    m_sweepImages = true;
}

int ClipStore::maxItems() const
{
    return m_settings.maxItems();
}

void ClipStore::setMaxItems(int limit)
{
    m_settings.set(QLatin1StringView(SettingsKey::maxItems), limit);
    trim();
    scheduleSave();
    Q_EMIT itemsChanged();
}

ClipItem ClipStore::add(const ClipItem& item, const std::optional<QByteArray>& imageBytes)
{
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [&](const ClipItem& e) { return e.hash == item.hash; });
    if (found != m_items.cend()) {
        moveToFront(found - m_items.cbegin());
        ClipItem& existing = m_items.first();
        existing.date = m_clock.now();
        if (item.app) {
            existing.app = item.app;
            existing.appBundle = item.appBundle;
        }
        scheduleSave();
        Q_EMIT itemsChanged();
        return existing;
    }

    if (imageBytes) {
        if (const auto path = imageURL(item))
            writeFileAtomically(*path, *imageBytes); // a failed write still adds the entry
    }
    m_items.prepend(item);
    trim();
    scheduleSave();
    Q_EMIT itemsChanged();
    return item;
}

void ClipStore::bump(const QUuid& id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    moveToFront(index);
    m_items.first().date = m_clock.now();
    scheduleSave();
    Q_EMIT itemsChanged();
}

std::optional<ClipItem> ClipStore::setOCR(const QUuid& id, const QString& text)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    m_items[index].ocrText = text;
    scheduleSave();
    Q_EMIT itemsChanged();
    return m_items[index];
}

void ClipStore::togglePin(const QUuid& id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    m_items[index].pinned = !m_items[index].pinned;
    scheduleSave();
    Q_EMIT itemsChanged();
}

void ClipStore::deleteItem(const QUuid& id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    removeFiles(m_items[index]);
    m_items.removeAt(index);
    scheduleSave();
    Q_EMIT itemsChanged();
}

void ClipStore::clear(bool keepPinned)
{
    QList<ClipItem> kept;
    for (const ClipItem& item : std::as_const(m_items)) {
        if (keepPinned && item.pinned)
            kept.append(item);
        else
            removeFiles(item);
    }
    m_items = std::move(kept);
    scheduleSave();
    Q_EMIT itemsChanged();
}

std::optional<QString> ClipStore::imageURL(const ClipItem& item) const
{
    if (!item.imageName || !isPlainFileName(*item.imageName))
        return std::nullopt;
    return m_imagesDir + u'/' + *item.imageName;
}

std::optional<QImage> ClipStore::image(const ClipItem& item) const
{
    const auto path = imageURL(item);
    if (!path)
        return std::nullopt;
    if (const QImage* cached = m_thumbs.object(*item.imageName))
        return *cached;
    QImage decoded(*path);
    if (decoded.isNull())
        return std::nullopt; // not cached: the file may appear later
    m_thumbs.insert(*item.imageName, new QImage(decoded), decoded.sizeInBytes());
    return decoded;
}

std::optional<QImage> ClipStore::appIcon(const ClipItem& item) const
{
    if (!item.appBundle)
        return std::nullopt;
    if (const auto cached = m_appIcons.constFind(*item.appBundle); cached != m_appIcons.cend())
        return *cached;
    auto icon = m_icons.icon(*item.appBundle);
    if (icon)
        m_appIcons.insert(*item.appBundle, *icon);
    return icon;
}

void ClipStore::recognizeIfNeeded(const ClipItem& item, std::function<void(const ClipItem&)> done)
{
    if (!m_settings.flag(SettingsKey::ocr) || !m_recognizer)
        return;
    if (item.kind != ClipKind::image || item.ocrText || m_ocrPending.contains(item.id))
        return;
    const auto path = imageURL(item);
    if (!path)
        return;
    m_ocrPending.insert(item.id);
    m_recognizer->recognize(*path, this,
                            [this, id = item.id, done](const std::optional<QString>& text) {
                                m_ocrPending.remove(id);
                                // No language data: the entry waits, unmarked, for a later
                                // backfill.
                                if (!text)
                                    return;
                                // An entry deleted in the meantime gets nothing.
                                const auto updated = setOCR(id, *text);
                                if (updated && done)
                                    done(*updated);
                            });
}

void ClipStore::backfillOCR()
{
    const QList<ClipItem> snapshot = m_items;
    for (const ClipItem& item : snapshot)
        recognizeIfNeeded(item);
}

void ClipStore::scheduleSave()
{
    m_saveWork = m_clock.after(saveDelay, [this] { saveNow(); });
}

void ClipStore::saveNow()
{
    m_saveWork.reset();
    if (m_keepUnreadableFile) {
        if (!keepUnreadableFile(historyPath()))
            return; // never overwrite what we could not read
        m_keepUnreadableFile = false;
    }
    // A failed write changes nothing in memory; the next change writes everything again.
    writeFileAtomically(historyPath(), HistoryFile::encode(m_items));
}

void ClipStore::trim()
{
    qsizetype unpinned = std::count_if(m_items.cbegin(), m_items.cend(),
                                       [](const ClipItem& item) { return !item.pinned; });
    const int limit = maxItems();
    for (qsizetype i = m_items.size() - 1; i >= 0 && unpinned > limit; --i) {
        if (m_items[i].pinned)
            continue;
        removeFiles(m_items[i]);
        m_items.removeAt(i);
        --unpinned;
    }
    if (std::exchange(m_sweepImages, false))
        removeUnnamedImages();
}

void ClipStore::removeUnnamedImages()
{
    QSet<QString> named;
    for (const ClipItem& item : std::as_const(m_items)) {
        if (item.imageName)
            named.insert(*item.imageName);
    }
    // Left-over temporary files of an interrupted write go the same way.
    const QStringList files =
        QDir(m_imagesDir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files) {
        if (!named.contains(name))
            QFile::remove(m_imagesDir + u'/' + name);
    }
}

void ClipStore::removeFiles(const ClipItem& item)
{
    if (const auto path = imageURL(item))
        QFile::remove(*path);
    if (item.imageName)
        m_thumbs.remove(*item.imageName);
}

void ClipStore::moveToFront(qsizetype index)
{
    // Shifts only the entries in front of it; taking it out and prepending
    // would move the whole tail of a long history.
    ClipItem item = std::move(m_items[index]);
    std::move_backward(m_items.begin(), m_items.begin() + index, m_items.begin() + index + 1);
    m_items.first() = std::move(item);
}

qsizetype ClipStore::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == id)
            return i;
    }
    return -1;
}
