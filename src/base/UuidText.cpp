// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/UuidText.h"

namespace {

// Converts UUIDs to and from text by way of their 16 bytes in RFC 4122 order, which keeps both
// directions agreed on the byte order. The writer emits two digits a byte from a table; the parser
// reads digit pairs back through a helper that reports a non-digit as -1.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

namespace UuidText {

void appendJson(QByteArray& out, const QUuid& id)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = id.toRfc4122();
    // Exactly 32 digits, 4 hyphens and 2 quotes. There is no terminating null, so the append below
    // passes the length.
    char text[38];
    char* p = text;
    *p++ = '"';
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *p++ = '-';
        const auto b = static_cast<unsigned char>(bytes[i]);
        *p++ = hex[b >> 4];
        *p++ = hex[b & 0xf];
    }
    *p++ = '"';
    out.append(text, p - text);
}

std::optional<QUuid> parse(std::string_view text)
{
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
        text[23] != '-')
        return std::nullopt;
    char bytes[16];
    size_t at = 0;
    for (char& byte : bytes) {
        // After four bytes `at` is 8, a hyphen checked above, so the next pair starts at 9.
        if (at == 8 || at == 13 || at == 18 || at == 23)
            ++at;
        const int high = hexValue(text[at]);
        const int low = hexValue(text[at + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        byte = static_cast<char>(high << 4 | low);
        at += 2;
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes, sizeof bytes));
}

} // namespace UuidText
