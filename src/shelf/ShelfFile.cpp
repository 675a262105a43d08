// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shelf/ShelfFile.h"

#include "base/IsoDate.h"
#include "base/JsonRead.h"
#include "base/JsonWriter.h"
#include "base/UuidText.h"

#include <simdjson.h>

namespace {

using simdjson::dom::element;

// Turns a list of shelf items into a JSON array of objects and back. encode appends every object
// to one byte buffer, while decode hands the bytes to JsonRead::array with readItem as the reader
// for an entry. Both directions depend on the same key names and on the kind names from ShelfItem,
// so a change on one side needs its match on the other.
std::optional<ShelfItem> readItem(element entry)
{
    simdjson::dom::object object;
    if (entry.get(object) != simdjson::SUCCESS)
        return std::nullopt;
    ShelfItem item;
    // A new ShelfItem already holds a random id, a kind and the current time, so its fields can't
    // show that a key was missing. Without these flags, an entry with no id would get a different
    // one at each load.
    bool hasId = false, hasKind = false, hasOwned = false, hasDate = false;
    // Keys may come in any order, and unknown ones are skipped because ok stays true. If "id" is
    // repeated, the last value wins, but a malformed repeat still rejects the entry.
    for (const auto field : object) {
        const std::string_view key = field.key;
        std::string_view text;
        bool ok = true;
        if (key == "id") {
            const auto id =
                field.value.get(text) == simdjson::SUCCESS ? UuidText::parse(text) : std::nullopt;
            ok = hasId = id.has_value();
            // The null id is only a placeholder: when parsing failed, ok is false and the item is
            // dropped below.
            item.id = id.value_or(QUuid());
        } else if (key == "kind") {
            const auto kind = field.value.get(text) == simdjson::SUCCESS
                                  ? shelfKindFromName(JsonRead::toQString(text))
                                  : std::nullopt;
            ok = hasKind = kind.has_value();
            item.kind = kind.value_or(ShelfItem::Kind::file);
        } else if (key == "path") {
            ok = JsonRead::optionalString(field.value, item.path);
        } else if (key == "text") {
            ok = JsonRead::optionalString(field.value, item.text);
        } else if (key == "owned") {
            ok = hasOwned = field.value.get(item.owned) == simdjson::SUCCESS;
        } else if (key == "date") {
            const auto date =
                field.value.get(text) == simdjson::SUCCESS
                    ? IsoDate::parse(QByteArrayView(text.data(), qsizetype(text.size())))
                    : std::nullopt;
            ok = hasDate = date.has_value();
            item.date = date.value_or(QDateTime());
        }
        if (!ok)
            return std::nullopt;
    }
    // path and text may be absent whatever the kind, so users of an item must check them.
    if (!hasId || !hasKind || !hasOwned || !hasDate)
        return std::nullopt;
    return item;
}

} // namespace

namespace ShelfFile {

QByteArray encode(const QList<ShelfItem>& items)
{
    QByteArray out = "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        const ShelfItem& item = items[i];
        if (i > 0)
            out.append(',');
        out.append('{');
        JsonWriter::appendKey(out, "id");
        UuidText::appendJson(out, item.id);
        out.append(',');
        JsonWriter::appendKey(out, "kind");
        JsonWriter::appendString(out, shelfKindName(item.kind));
        // An absent path writes no key, while an empty one is written as an empty string.
        if (item.path) {
            out.append(',');
            JsonWriter::appendKey(out, "path");
            JsonWriter::appendString(out, *item.path);
        }
        if (item.text) {
            out.append(',');
            JsonWriter::appendKey(out, "text");
            JsonWriter::appendString(out, *item.text);
        }
        out.append(',');
        JsonWriter::appendKey(out, "owned");
        JsonWriter::appendBool(out, item.owned);
        out.append(',');
        JsonWriter::appendKey(out, "date");
        // The date is quoted by hand with no escaping, so its format must never contain quotes or
        // backslashes.
        out.append('"').append(IsoDate::format(item.date)).append("\"}");
    }
    out.append(']');
    return out;
}

std::optional<QList<ShelfItem>> decode(const QByteArray& bytes)
{
    return JsonRead::array(bytes, readItem);
}

} // namespace ShelfFile
