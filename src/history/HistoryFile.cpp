#include "history/HistoryFile.h"

#include "base/IsoDate.h"
#include "base/JsonRead.h"
#include "base/JsonWriter.h"
#include "base/UuidText.h"

#include <QFile>
#include <simdjson.h>

namespace {

void appendOptionalString(QByteArray& out, const char* key, const std::optional<QString>& value)
{
    if (!value)
        return;
    out.append(',');
    JsonWriter::appendKey(out, key);
    JsonWriter::appendString(out, *value);
}

void appendItem(QByteArray& out, const ClipItem& item)
{
    out.append('{');
    JsonWriter::appendKey(out, "id");
    UuidText::appendJson(out, item.id);
    out.append(',');
    JsonWriter::appendKey(out, "kind");
    JsonWriter::appendString(out, clipKindName(item.kind));
    appendOptionalString(out, "text", item.text);
    appendOptionalString(out, "imageName", item.imageName);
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
    appendOptionalString(out, "app", item.app);
    appendOptionalString(out, "appBundle", item.appBundle);
    out.append(',');
    JsonWriter::appendKey(out, "hash");
    JsonWriter::appendString(out, item.hash);
    appendOptionalString(out, "ocrText", item.ocrText);
    out.append('}');
}

using simdjson::dom::element;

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
    bool hasId = false, hasKind = false, hasDate = false, hasPinned = false, hasHash = false;
    for (const auto field : object) {
        const std::string_view key = field.key;
        const element value = field.value;
        std::string_view text;
        bool ok = true;
        if (key == "id") {
            const auto uuid =
                value.get(text) == simdjson::SUCCESS ? UuidText::parse(text) : std::nullopt;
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
    if (!hasId || !hasKind || !hasDate || !hasPinned || !hasHash)
        return std::nullopt;
    return item;
}

template <typename Items> QByteArray encodeItems(const Items& items)
{
    // Reserve once: growing a buffer of megabytes copies it and faults in fresh pages.
    qsizetype estimate = 2;
    for (const ClipItem& item : items)
        estimate += 320 + 3 * (item.text.value_or(QString()).size() +
                               item.ocrText.value_or(QString()).size());
    QByteArray out;
    out.reserve(estimate);
    out.append('[');
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out.append(',');
        appendItem(out, items[i]);
    }
    out.append(']');
    return out;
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
    bytes.resize(std::max<qint64>(read, 0));
    // Files that grow while being read are still read whole.
    if (!file.atEnd())
        bytes += file.readAll();
    return bytes;
}

QByteArray encode(const QList<ClipItem>& items)
{
    return encodeItems(items);
}

QByteArray encodeRecords(const ClipRecords& items)
{
    return encodeItems(items);
}

std::optional<QList<ClipItem>> decode(const QByteArray& bytes)
{
    // simdjson rather than QJsonDocument: loading thousands of entries must
    // not delay start-up noticeably. It also rejects invalid UTF-8.
    return JsonRead::array(bytes, readItem);
}

} // namespace HistoryFile
