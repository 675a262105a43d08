// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/GpasteHistory.h"

#include "base/Lang.h"

#include "import/SourceFile.h"
#include <QCoreApplication>

#include <QFileInfo>
#include <QXmlStreamReader>

namespace GpasteHistory {

namespace {

// GPaste escapes "&" and ">" inside its CDATA too, so that "]]>" never
// ends it early.
QString unescaped(QStringView value)
{
    QString text;
    // Each entity shrinks to one character, so the result is never longer than the input.
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'&') {
            const QStringView rest = value.mid(i);
            // One pass, never rescanned: "&amp;gt;" becomes "&gt;" and not ">", because i moves
            // past the whole "&amp;" (4 here, 1 in the loop) and "gt;" is then copied as it
            // stands.
            if (rest.startsWith(u"&amp;")) {
                text += u'&';
                i += 4;
                continue;
            }
            if (rest.startsWith(u"&gt;") || rest.startsWith(u"&lt;")) {
                text += rest[1] == u'g' ? u'>' : u'<';
                i += 3;
                continue;
            }
        }
        // An "&" that starts none of the three entities is kept as an ordinary character.
        text += value[i];
    }
    return text;
}

std::optional<ImportedEntry> entryOf(QStringView kind, const QString& value, qint64 date,
                                     const QString& imagesFolder)
{
    ImportedEntry entry;
    // A missing or unreadable date attribute arrives as 0 and leaves the entry without a date.
    if (date > 0)
        entry.date = QDateTime::fromSecsSinceEpoch(date, Qt::UTC);
    if (kind == u"Text") {
        entry.text = value;
    } else if (kind == u"Uris") {
        entry.kind = ClipKind::files;
        entry.paths = value.split(u'\n', Qt::SkipEmptyParts);
    } else if (kind == u"Image") {
        entry.kind = ClipKind::image;
        // Only the last part of the stored path is used, so the picture is looked for in
        // imagesFolder wherever the value points.
        entry.picture = SourceFile::fileIn(imagesFolder, QFileInfo(value).fileName());
    } else {
        // Passwords are never written to the file; any other kind is not ours to read.
        return std::nullopt;
    }
    return entry;
}

} // namespace

ImportRead read(const QByteArray& bytes, const QString& imagesFolder)
{
    const ImportRefusal damaged{QCoreApplication::translate(
        "GpasteHistory", "this is not a GPaste history.xml (or it is damaged)")};
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != u"history")
        return damaged;
    ImportedHistory history;
    // readNextStartElement() returns false both at the closing tag and on a parse error;
    // hasError() after the loop tells the two apart.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"item") {
            // Without the skip, the loop would step into the unknown element and take its children
            // for items.
            xml.skipCurrentElement();
            continue;
        }
        const QString kind = xml.attributes().value(QLatin1StringView("kind")).toString();
        const qint64 date = xml.attributes().value(QLatin1StringView("date")).toLongLong();
        QString value;
        // Runs up to the end of the item, so that the outer loop goes on with the next sibling. An
        // item without a <value> keeps an empty string; with several, the last one counts.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"value")
                value = unescaped(xml.readElementText());
            else
                xml.skipCurrentElement();
        }
        if (auto entry = entryOf(kind, value, date, imagesFolder))
            history.entries.append(std::move(*entry));
        else
            ++history.passedOver;
    }
    // A file cut off after ten good items is refused as a whole; the ten are not returned.
    if (xml.hasError())
        return damaged;
    return history;
}

} // namespace GpasteHistory
