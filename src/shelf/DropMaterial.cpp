// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shelf/DropMaterial.h"

#include <QImageReader>
#include <QMimeData>
#include <optional>

namespace DropMaterial {

namespace {

// UTF-16 text, the URL on the first line, its title on the second.
std::optional<QUrl> mozillaUrl(const QMimeData& drop)
{
    if (!drop.hasFormat(mozillaUrlType()))
        return std::nullopt;
    const QByteArray bytes = drop.data(mozillaUrlType());
    // The size is halved because it counts bytes and fromUtf16() wants 16-bit units; an odd last
    // byte is dropped, so 41 bytes give 20 units.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    // Trimming also removes the carriage return that a CR LF line ending leaves on the first line.
    const QUrl url(text.section(u'\n', 0, 0).trimmed(), QUrl::StrictMode);
    // A text without a scheme parses as a relative URL and is refused, so split() goes on to the
    // other formats.
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

} // namespace

const QString& mozillaUrlType()
{
    static const QString type = QStringLiteral("text/x-moz-url");
    return type;
}

const QStringList& pictureTypes()
{
    // Built on the first call and kept, so the reference stays valid for later callers.
    static const QStringList types = [] {
        QStringList list;
        for (const QByteArray& type : QImageReader::supportedMimeTypes()) {
            if (type.startsWith("image/"))
                list.append(QString::fromLatin1(type));
        }
        return list;
    }();
    return types;
}

QList<Thing> split(const QMimeData& drop)
{
    QList<Thing> material;
    // The richest form wins and the others are dropped, so a link that also comes as text gives
    // one thing, not two.
    if (drop.hasUrls()) {
        for (const QUrl& url : drop.urls())
            material.append(url);
        return material;
    }
    if (const auto url = mozillaUrl(drop)) {
        material.append(*url);
        return material;
    }
    // Formats are tried in the order the drop lists them. A picture offered as both PNG and JPEG
    // is taken once, in the encoding listed first.
    for (const QString& format : drop.formats()) {
        if (pictureTypes().contains(format)) {
            material.append(drop.data(format));
            return material;
        }
    }
    // A drop with none of these forms gives an empty list.
    if (drop.hasText())
        material.append(drop.text());
    return material;
}

} // namespace DropMaterial
