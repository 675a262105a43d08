// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/CopyqTab.h"

#include "base/Lang.h"

#include "import/QtStream.h"
#include "import/SourceFile.h"
#include "import/UriList.h"
#include <QCoreApplication>

#include <QHash>
#include <QtEndian>

namespace CopyqTab {

namespace {

// A MIME type is written with its common beginning as one digit; which of
// two that fit is the program's choice, so every one is read.
QString expandedMime(const QString& written)
{
    static const QHash<QChar, QString> beginnings = {
        {u'0', QString()},
        {u'1', u"application/x-copyq-owner-window-title"_qs},
        {u'2', u"application/x-copyq-item-notes"_qs},
        {u'3', u"application/x-copyq-"_qs},
        {u'4', u"text/plain"_qs},
        {u'5', u"text/html"_qs},
        {u'6', u"text/uri-list"_qs},
        {u'7', u"image/"_qs},
        {u'8', u"text/"_qs},
        {u'9', u"application/"_qs},
        {u'a', u"audio/"_qs},
        {u'b', u"video/"_qs},
    };
    if (written.isEmpty())
        return written;
    const auto beginning = beginnings.constFind(written.front());
    return beginning == beginnings.cend() ? written : *beginning + written.mid(1);
}

// qUncompress trusts the size it finds first; a larger one is a bomb, not a copy.
std::optional<QByteArray> uncompressed(const QByteArray& data)
{
    constexpr quint32 limit = 128 * 1024 * 1024;
    if (data.size() < 4 || qFromBigEndian<quint32>(data.constData()) > limit)
        return std::nullopt;
    QByteArray bytes = qUncompress(data);
    return bytes.isEmpty() && data.size() > 4 ? std::nullopt : std::optional(bytes);
}

using Formats = QHash<QString, QByteArray>;

// Later versions keep a large format in a file of its own under "items/",
// naming it by its whole path; it is looked for under the same four names
// in `itemFolders`, never anywhere else.
QByteArray itemFile(const QByteArray& storedPath, const QStringList& itemFolders)
{
    const QString path = QString::fromUtf8(storedPath);
    const qsizetype items = path.lastIndexOf(u"/items/");
    const QStringList names = path.mid(items + 7).split(u'/');
    if (items < 0 || names.size() != 4)
        return {};
    for (const QString& folder : itemFolders) {
        QString inside = folder;
        for (qsizetype i = 0; i < 3; ++i) {
            if (names[i].isEmpty() || names[i] == u"." || names[i] == u"..")
                return {};
            inside += u'/' + names[i];
        }
        if (QByteArray data = SourceFile::fileIn(inside, names[3]); !data.isEmpty())
            return data;
    }
    return {};
}

std::optional<Formats> readItem(QtStream& stream, const QStringList& itemFolders)
{
    const auto version = stream.int32();
    // -2 tells each format whether it is compressed; -1 was before that.
    if (!version || (*version != -1 && *version != -2))
        return std::nullopt;
    const auto count = stream.count(8);
    if (!count)
        return std::nullopt;
    Formats formats;
    for (qint32 i = 0; i < *count; ++i) {
        const auto mime = stream.string();
        const auto compressed = *version == -2 ? stream.boolean() : std::optional(false);
        auto data = stream.bytes();
        if (!mime || !compressed || !data)
            return std::nullopt;
        if (*compressed) {
            data = uncompressed(*data);
            if (!data)
                return std::nullopt;
        }
        QString type = expandedMime(*mime);
        if (type.startsWith(u"FILE:")) {
            type = type.mid(5);
            data = itemFile(*data, itemFolders);
        }
        formats.insert(type, *data);
    }
    return formats;
}

std::optional<ImportedEntry> entryOf(const Formats& formats)
{
    ImportedEntry entry;
    entry.pinned = formats.contains(u"application/x-copyq-item-pinned"_qs);
    entry.concealed = formats.value(u"x-kde-passwordManagerHint"_qs) == "secret";
    if (const QStringList paths = UriList::localPaths(formats.value(u"text/uri-list"_qs));
        !paths.isEmpty()) {
        entry.kind = ClipKind::files;
        entry.paths = paths;
        return entry;
    }
    for (const QString& type : {u"text/plain;charset=utf-8"_qs, u"text/plain"_qs}) {
        if (formats.contains(type)) {
            entry.text = QString::fromUtf8(formats.value(type));
            return entry;
        }
    }
    // PNG first: the others are decoded and turned into one.
    QString picture = formats.contains(u"image/png"_qs) ? u"image/png"_qs : QString();
    for (auto format = formats.cbegin(); picture.isEmpty() && format != formats.cend(); ++format) {
        if (format.key().startsWith(u"image/") && format.key() != u"image/svg+xml")
            picture = format.key();
    }
    if (picture.isEmpty())
        return std::nullopt;
    entry.kind = ClipKind::image;
    entry.picture = formats.value(picture);
    return entry;
}

} // namespace

ImportRead read(const QByteArray& bytes, const QStringList& itemFolders)
{
    QtStream stream(bytes);
    const auto count = stream.count(8);
    if (!count)
        return ImportRefusal{QCoreApplication::translate(
            "CopyqTab", "this is not a CopyQ tab file (or it is damaged)")};
    ImportedHistory history;
    for (qint32 i = 0; i < *count; ++i) {
        const auto formats = readItem(stream, itemFolders);
        if (!formats)
            return ImportRefusal{
                QCoreApplication::translate("CopyqTab", "the CopyQ tab file is damaged (item %1)")
                    .arg(i + 1)};
        if (auto entry = entryOf(*formats))
            history.entries.append(std::move(*entry));
        else
            ++history.passedOver;
    }
    if (!stream.atEnd())
        return ImportRefusal{QCoreApplication::translate(
            "CopyqTab", "the CopyQ tab file is damaged (bytes after its end)")};
    return history;
}

} // namespace CopyqTab
