// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/TextTrim.h"

namespace TextTrim {

bool isHorizontalSpace(QChar c)
{
    // Line breaks do not count, while a no-break space does through its category.
    return c == u'\t' || c == u' ' ||
           (c.unicode() > 0x7f && c.category() == QChar::Separator_Space);
}

QStringView horizontally(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // For a text of spaces only, begin reaches end and the result is empty.
    while (begin < end && isHorizontalSpace(text[begin]))
        ++begin;
    while (end > begin && isHorizontalSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace TextTrim
