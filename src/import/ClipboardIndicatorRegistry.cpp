// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/ClipboardIndicatorRegistry.h"

#include "base/Lang.h"

#include "import/SourceFile.h"
#include "import/UriList.h"
#include <QCoreApplication>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ClipboardIndicatorRegistry {

namespace {

// Turns a JSON array of clipboard entries into an ImportedHistory. read() parses the whole
// document first and refuses it outright unless it is an array, then hands each element to
// entryOf(), which yields an entry or nothing. An element that yields nothing only raises
// passedOver, so one odd entry does not cost the rest. The array is walked from its end, so the
// result is newest first.
std::optional<ImportedEntry> entryOf(const QJsonValue& value, const QString& folder)
{
    ImportedEntry entry;
    // Early versions kept bare strings.
    if (value.isString()) {
        entry.text = value.toString();
        return entry;
    }
    // A value that is no object, such as 5 or null, becomes an empty object here and fails the
    // check on "contents" below.
    const QJsonObject object = value.toObject();
    const QJsonValue contents = object.value(u"contents");
    if (!contents.isString())
        return std::nullopt;
    entry.pinned = object.value(u"favorite").toBool();
    const QString type = object.value(u"mimetype").toString(u"text/plain"_qs);
    // Tested before the general text/ branch, which would match text/uri-list too and keep the
    // list as plain text. The prefix match lets parameters through, as in
    // "text/uri-list;charset=utf-8".
    if (type.startsWith(u"text/uri-list") || type == u"x-special/gnome-copied-files") {
        entry.kind = ClipKind::files;
        entry.paths = UriList::localPaths(contents.toString().toUtf8());
    } else if (type.startsWith(u"text/") || type == u"UTF8_STRING" || type == u"STRING") {
        entry.text = contents.toString();
    } else if (type.startsWith(u"image/")) {
        entry.kind = ClipKind::image;
        // Named by its full path, but only ever read from beside the registry.
        entry.picture = SourceFile::fileIn(folder, QFileInfo(contents.toString()).fileName());
    } else {
        return std::nullopt;
    }
    return entry;
}

} // namespace

ImportRead read(const QByteArray& bytes, const QString& folder)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return ImportRefusal{QCoreApplication::translate(
            "ClipboardIndicatorRegistry",
            "this is not a Clipboard Indicator registry.txt (or it is damaged)")};
    ImportedHistory history;
    const QJsonArray entries = document.array();
    // Kept oldest first.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (auto entry = entryOf(entries.at(i), folder))
            history.entries.append(std::move(*entry));
        else
            ++history.passedOver;
    }
    return history;
}

} // namespace ClipboardIndicatorRegistry
