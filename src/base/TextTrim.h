// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// The white-space classes the text rules share.
namespace TextTrim {

// Tab and every Unicode space separator; no line breaks.
bool isHorizontalSpace(QChar c);
// LF, VT, FF, CR, NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR. Inline: scans of
// whole clips call it once per character.
inline bool isNewline(char16_t c)
{
    return (c >= u'\n' && c <= u'\r') || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}
// `text` without horizontal white space at either end.
QStringView horizontally(QStringView text);

} // namespace TextTrim
