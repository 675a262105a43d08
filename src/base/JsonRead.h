#pragma once

#include <QString>
#include <optional>
#include <simdjson.h>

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

} // namespace JsonRead
