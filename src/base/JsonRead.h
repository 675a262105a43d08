// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <simdjson.h>
#include <type_traits>

// Reading helpers for the data files, which are parsed with simdjson.
namespace JsonRead {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A null member is absent; any other non-string spoils the file (false).
inline bool optionalString(simdjson::dom::element value, std::optional<QString>& out)
{
    if (value.is_null())
        return true;
    std::string_view text;
    if (value.get(text) != simdjson::SUCCESS)
        return false;
    out = toQString(text);
    return true;
}

// A file that is one JSON array, read all or nothing: `readItem` turns one
// element into an item, or nothing, which spoils the whole file. The text is
// parsed in place when the caller left the padding simdjson reads past its end.
template <typename ReadItem>
auto array(const QByteArray& bytes, ReadItem readItem) -> std::optional<
    QList<typename std::invoke_result_t<ReadItem, simdjson::dom::element>::value_type>>
{
    using Item = typename std::invoke_result_t<ReadItem, simdjson::dom::element>::value_type;
    simdjson::dom::parser parser;
    simdjson::dom::array elements;
    const bool padded = bytes.capacity() - bytes.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    if (parser.parse(bytes.constData(), static_cast<size_t>(bytes.size()), !padded).get(elements) !=
        simdjson::SUCCESS)
        return std::nullopt;
    QList<Item> items;
    items.reserve(static_cast<qsizetype>(elements.size()));
    for (const simdjson::dom::element entry : elements) {
        std::optional<Item> item = readItem(entry);
        if (!item)
            return std::nullopt;
        items.append(std::move(*item));
    }
    return items;
}

} // namespace JsonRead
