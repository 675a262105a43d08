// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ShelfText.h"

#include <QTextLayout>
#include <optional>

namespace {

// The lines `text` wraps into at `width`, or none when it needs more than `maxLines`.
std::optional<QStringList> wrap(const QString& text, const QFont& font, double width, int maxLines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // Words stay whole where possible, but a path or address without spaces may break anywhere.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A line beyond the limit proves that the text doesn't fit. The layout is ended on this
        // way out too, to match `beginLayout`.
        if (lines.size() == maxLines) {
            layout.endLayout();
            return std::nullopt;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

QString ShelfText::count(qsizetype n, bool russian)
{
    const QString number = QString::number(n);
    if (!russian)
        return n == 1 ? QStringLiteral("1 item on the shelf") : number + u" items on the shelf";
    // The noun follows the last digit, except for 11 to 14: 21 takes "вещь" and 22 "вещи", but 11
    // and 112 keep "вещей".
    const qsizetype tens = n % 100;
    const qsizetype ones = n % 10;
    const char16_t* noun = u"вещей";
    if (ones == 1 && tens != 11)
        noun = u"вещь";
    else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        noun = u"вещи";
    return number + u' ' + QString::fromUtf16(noun) + u" на полке";
}

QStringList ShelfText::caption(const QString& text, const QFont& font, double width, int maxLines)
{
    if (auto lines = wrap(text, font, width, maxLines))
        return *lines;
    // The longest shortening that fits: keep `kept` characters, one more at the front.
    qsizetype low = 0;
    // The whole text has just failed to fit, so at least one character must go.
    qsizetype high = text.size() - 1;
    // Stays the answer when no shortening fits.
    QStringList best{QStringLiteral("…")};
    // A binary search: a cut that fits is remembered and a longer one tried, otherwise a shorter
    // one.
    while (low <= high) {
        const qsizetype kept = (low + high) / 2;
        const qsizetype tail = kept / 2;
        // Keeping 7 of "abcdefghij" leaves 3 for the tail and 4 for the front: "abcd…hij".
        const QString shortened = text.left(kept - tail) + u'…' + text.right(tail);
        if (auto lines = wrap(shortened, font, width, maxLines)) {
            best = *lines;
            low = kept + 1;
        } else {
            high = kept - 1;
        }
    }
    return best;
}
