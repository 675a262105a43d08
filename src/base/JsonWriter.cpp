// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace JsonWriter {

void appendString(QByteArray& out, QStringView text)
{
    out.append('"');
    appendStringContent(out, text);
    out.append('"');
}

void appendStringContent(QByteArray& out, QStringView text)
{
    static constexpr char hex[] = "0123456789abcdef";
    // Encode straight into the buffer: the worst case is six bytes per unit
    // (a control character as \u00XX).
    const qsizetype start = out.size();
    const qsizetype worst = text.size() * 6;
    if (out.capacity() - start < worst)
        out.reserve(std::max(out.capacity() * 2, start + worst));
    out.resize(start + worst);
    char* p = out.data() + start;
    const char16_t* u = text.utf16();
    const char16_t* const end = u + text.size();
    while (u != end) {
        char32_t c = *u++;
        if (c < 0x80) {
            switch (c) {
            case '"':
                *p++ = '\\';
                *p++ = '"';
                break;
            case '\\':
                *p++ = '\\';
                *p++ = '\\';
                break;
            case '/':
                *p++ = '\\';
                *p++ = '/';
                break;
            case '\b':
                *p++ = '\\';
                *p++ = 'b';
                break;
            case '\f':
                *p++ = '\\';
                *p++ = 'f';
                break;
            case '\n':
                *p++ = '\\';
                *p++ = 'n';
                break;
            case '\r':
                *p++ = '\\';
                *p++ = 'r';
                break;
            case '\t':
                *p++ = '\\';
                *p++ = 't';
                break;
            default:
                if (c < 0x20) {
                    *p++ = '\\';
                    *p++ = 'u';
                    *p++ = '0';
                    *p++ = '0';
                    *p++ = hex[c >> 4];
                    *p++ = hex[c & 0xf];
                } else {
                    *p++ = static_cast<char>(c);
                }
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && u != end && QChar::isLowSurrogate(*u)) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), *u++);
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD; // a lone half of a pair has no UTF-8 form
        }
        if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            *p++ = static_cast<char>(0xF0 | (c >> 18));
            *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    out.resize(p - out.constData());
}

void appendNumber(QByteArray& out, double value)
{
    // JSON has no form for these; a size is never one of them in practice.
    // Negative zero (a size like -1e-400 in a hand-edited file) reads back
    // as 0: written as 0, a file saved twice stays the same.
    if (!std::isfinite(value) || value == 0)
        value = 0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

void appendBool(QByteArray& out, bool value)
{
    out.append(value ? "true" : "false");
}

void appendKey(QByteArray& out, const char* key)
{
    out.append('"').append(key).append("\":");
}

} // namespace JsonWriter
