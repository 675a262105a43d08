#pragma once

#include <QStringView>

// The white-space classes the text rules share.
namespace TextTrim {

// Tab and every Unicode space separator; no line breaks.
bool isHorizontalSpace(QChar c);
// LF, VT, FF, CR, NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR.
bool isNewline(char16_t c);
// `text` without horizontal white space at either end.
QStringView horizontally(QStringView text);

} // namespace TextTrim
