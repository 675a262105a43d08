#include "base/TextTrim.h"

namespace TextTrim {

bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c == u' ' ||
           (c.unicode() > 0x7f && c.category() == QChar::Separator_Space);
}

bool isNewline(char16_t c)
{
    switch (c) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
        return true;
    default:
        return false;
    }
}

QStringView horizontally(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text[begin]))
        ++begin;
    while (end > begin && isHorizontalSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace TextTrim
