// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryFile.h"

#include "base/IsoDate.h"
#include "base/JsonRead.h"
#include "base/JsonWriter.h"
#include "base/TextPieces.h"
#include "base/UuidText.h"

#include <QFile>
#include <simdjson.h>

namespace {

// Long texts are encoded a piece at a time and handed to `spill` between
// pieces, so a file writer never holds the whole encoding of a huge entry.
template <typename Spill>
void appendLongString(QByteArray& out, QStringView text, const Spill& spill)
{
    // The quotes stand outside the loop because the pieces are content only; an empty text still
    // becomes a pair of quotes.
    out.append('"');
    forEachTextPiece(text, 1 << 16, [&](QStringView piece) {
        JsonWriter::appendStringContent(out, piece);
        spill(out);
    });
    out.append('"');
}

template <typename Spill>
void appendOptionalString(QByteArray& out, const char* key, const std::optional<QString>& value,
                          const Spill& spill)
{
    // An absent value leaves out the key as well. The comma can come first because appendItem has
    // already written "id" and "kind" by the time it calls this.
    if (!value)
        return;
    out.append(',');
    JsonWriter::appendKey(out, key);
    appendLongString(out, *value, spill);
}

template <typename Spill> void appendItem(QByteArray& out, const ClipItem& item, const Spill& spill)
{
    out.append('{');
    // "id" is the one member without a comma before it; each later member brings its own, so
    // optional ones can drop out without leaving a stray comma.
    JsonWriter::appendKey(out, "id");
    UuidText::appendJson(out, item.id);
    out.append(',');
    JsonWriter::appendKey(out, "kind");
    JsonWriter::appendString(out, clipKindName(item.kind));
    appendOptionalString(out, "text", item.text, spill);
    appendOptionalString(out, "imageName", item.imageName, spill);
    // Written as a two-element array, width first, which is the shape readSize() insists on.
    if (item.imageSize) {
        out.append(',');
        JsonWriter::appendKey(out, "imageSize");
        out.append('[');
        JsonWriter::appendNumber(out, item.imageSize->width);
        out.append(',');
        JsonWriter::appendNumber(out, item.imageSize->height);
        out.append(']');
    }
    out.append(',');
    JsonWriter::appendKey(out, "date");
    out.append('"').append(IsoDate::format(item.date)).append('"');
    out.append(',');
    JsonWriter::appendKey(out, "pinned");
    JsonWriter::appendBool(out, item.pinned);
    appendOptionalString(out, "app", item.app, spill);
    appendOptionalString(out, "appBundle", item.appBundle, spill);
    out.append(',');
    JsonWriter::appendKey(out, "hash");
    JsonWriter::appendString(out, item.hash);
    appendOptionalString(out, "ocrText", item.ocrText, spill);
    out.append('}');
}

template <typename Items, typename Spill>
void appendItems(QByteArray& out, const Items& items, const Spill& spill)
{
    out.append('[');
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out.append(',');
        appendItem(out, items[i], spill);
        // Called after each entry too, so a long run of short entries is flushed as well as a
        // single long text.
        spill(out);
    }
    out.append(']');
}

using simdjson::dom::element;

// True means the member is acceptable, not that a size was found: null leaves `out` untouched and
// passes. Anything other than an array of exactly two numbers returns false, which makes
// readItem() reject the entry.
bool readSize(element value, std::optional<PixelSize>& out)
{
    if (value.is_null())
        return true;
    simdjson::dom::array pair;
    double width = 0, height = 0;
    if (value.get(pair) != simdjson::SUCCESS || pair.size() != 2 ||
        pair.at(0).get(width) != simdjson::SUCCESS || pair.at(1).get(height) != simdjson::SUCCESS)
        return false;
    out = PixelSize{width, height};
    return true;
}

// One pass over the members; the writer's order is not required.
std::optional<ClipItem> readItem(element entry)
{
    simdjson::dom::object object;
    if (entry.get(object) != simdjson::SUCCESS)
        return std::nullopt;
    ClipItem item;
    // Members an entry must have. The others are optional and simply stay unset in `item` when
    // their key is missing.
    bool hasId = false, hasKind = false, hasDate = false, hasPinned = false, hasHash = false;
    for (const auto field : object) {
        const std::string_view key = field.key;
        const element value = field.value;
        std::string_view text;
        // Stays true for a key that no branch below knows, so unknown members are skipped instead
        // of failing the entry.
        bool ok = true;
        if (key == "id") {
            const auto uuid =
                value.get(text) == simdjson::SUCCESS ? UuidText::parse(text) : std::nullopt;
            // One result sets both: `ok` ends the reading at once on a bad value, while the flag
            // remembers for the check after the loop that the member was there.
            ok = hasId = uuid.has_value();
            if (uuid)
                item.id = *uuid;
        } else if (key == "kind") {
            const auto kind = value.get(text) == simdjson::SUCCESS
                                  ? clipKindFromName(JsonRead::toQString(text))
                                  : std::nullopt;
            ok = hasKind = kind.has_value();
            if (kind)
                item.kind = *kind;
        } else if (key == "date") {
            const auto date =
                value.get(text) == simdjson::SUCCESS
                    ? IsoDate::parse(QByteArrayView(text.data(), qsizetype(text.size())))
                    : std::nullopt;
            ok = hasDate = date.has_value();
            if (date)
                item.date = *date;
        } else if (key == "pinned") {
            // Only a JSON true or false is accepted; a number or a string in its place rejects the
            // entry.
            ok = hasPinned = value.get(item.pinned) == simdjson::SUCCESS;
        } else if (key == "hash") {
            ok = hasHash = value.get(text) == simdjson::SUCCESS;
            item.hash = JsonRead::toQString(text);
        } else if (key == "text") {
            ok = JsonRead::optionalString(value, item.text);
        } else if (key == "imageName") {
            ok = JsonRead::optionalString(value, item.imageName);
        } else if (key == "imageSize") {
            ok = readSize(value, item.imageSize);
        } else if (key == "app") {
            ok = JsonRead::optionalString(value, item.app);
        } else if (key == "appBundle") {
            ok = JsonRead::optionalString(value, item.appBundle);
        } else if (key == "ocrText") {
            ok = JsonRead::optionalString(value, item.ocrText);
        }
        if (!ok)
            return std::nullopt;
    }
    // Can only be checked after the loop, since the members may come in any order.
    if (!hasId || !hasKind || !hasDate || !hasPinned || !hasHash)
        return std::nullopt;
    return item;
}

} // namespace

namespace HistoryFile {

QByteArray readPadded(QFile& file)
{
    const qsizetype size = file.size();
    QByteArray bytes;
    bytes.reserve(size + qsizetype(simdjson::SIMDJSON_PADDING));
    // Read into the reserved buffer: assigning read()'s result would drop the padding.
    bytes.resize(size);
    const qint64 read = file.read(bytes.data(), size);
    // A failed read returns -1, which becomes an empty array here. Shrinking keeps the reserved
    // capacity, so a short read still has the padding behind it.
    bytes.resize(std::max<qint64>(read, 0));
    // Files that grow while being read are still read whole.
    if (!file.atEnd())
        bytes += file.readAll();
    return bytes;
}

QByteArray encode(const QList<ClipItem>& items)
{
    // Reserve once: growing a buffer of megabytes copies it and faults in fresh pages.
    qsizetype estimate = 2;
    // Three bytes is the most UTF-8 needs for one UTF-16 unit, and 320 stands for the rest of the
    // entry: a text of 1000 units without recognised text adds 3320. Escapes can exceed this; the
    // buffer then just grows.
    for (const ClipItem& item : items)
        estimate += 320 + 3 * (item.text.value_or(QString()).size() +
                               item.ocrText.value_or(QString()).size());
    QByteArray out;
    out.reserve(estimate);
    // The spill does nothing, so the whole encoding stays in `out`.
    appendItems(out, items, [](QByteArray&) {});
    return out;
}

bool writeRecords(QIODevice& device, const ClipRecords& items)
{
    constexpr qsizetype spillAt = 1 << 20;
    QByteArray out;
    // Twice the threshold leaves room to overshoot: spill is only asked after a piece, and one of
    // 65536 units takes up to 196608 bytes at three bytes each.
    out.reserve(2 * spillAt);
    bool written = true;
    const auto spill = [&](QByteArray& bytes) {
        if (bytes.size() < spillAt)
            return;
        // After a failed or short write, nothing more goes to the device. The encoding still runs
        // to its end, and the buffer is emptied all the same, so memory stays bounded.
        written = written && device.write(bytes) == bytes.size();
        bytes.resize(0); // keeps the capacity
    };
    appendItems(out, items, spill);
    // Writes what the last spill left, at least the closing bracket. An empty history never
    // reaches a spill and is written here as "[]".
    return written && device.write(out) == out.size();
}

std::optional<QList<ClipItem>> decode(const QByteArray& bytes)
{
    // simdjson rather than QJsonDocument: loading thousands of entries must
    // not delay start-up noticeably. It also rejects invalid UTF-8.
    return JsonRead::array(bytes, readItem);
}

} // namespace HistoryFile
