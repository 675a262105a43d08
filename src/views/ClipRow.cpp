// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ClipRow.h"

#include "views/ClipRowText.h"
#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Icons.h"
#include "views/ItemIcon.h"
#include "views/ViewContext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Paints one history row inwards from both edges: the icon on the left, then the keycap and the
// pin from the right, and last the title and meta lines in the space between. `right` moves left
// with each mark drawn, so the order of these steps decides the layout. The texts come from
// ClipRowText, and missing marks leave their room to them.
constexpr double iconSize = 28;
constexpr double gap = 10;

// Draws text that ends at `right` and returns its width, by which the caller moves its edge. The
// rectangle is 1 wider on each side than the measured text, so rounding does not clip it.
double drawRight(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                 double right, double midY)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(
        QRectF(right - width - 1, midY - metrics.height() / 2, width + 2, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return width;
}

} // namespace

void ClipRow::paint(QPainter& painter, const QRectF& rect, const ClipItem& item,
                    const QString& keycap, bool selected, const ViewContext& context)
{
    // The view passes one painter through all rows; without the matching restore(), this row's
    // font, pen and render hint would carry over into the next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // In a list 400 wide, the row runs from 8 to 392.
    const QRectF row(rect.left() + inset, rect.top(), rect.width() - 2 * inset, height);
    if (selected) {
        QPainterPath background;
        background.addRoundedRect(row, 10, 10);
        painter.fillPath(background, Colors::white(0.13));
    }
    const double midY = row.center().y();
    ItemIcon::paint(painter, QRectF(row.left(), midY - iconSize / 2, iconSize, iconSize), item,
                    context);

    // From the trailing edge: the badge, then the pin, then the texts.
    double right = row.right();
    // With `right` at 392 and a badge 14 wide, the edge moves to 392 - 14 - 10 = 368. A pin then
    // covers 356 to 368 and moves it to 346.
    if (!keycap.isEmpty())
        right -= drawRight(painter, keycap, Fonts::system(10, QFont::Medium),
                           Colors::white(selected ? 0.7 : 0.3), right, midY) +
                 gap;
    if (item.pinned) {
        Icons::draw(painter, u"pin.fill"_s, QRectF(right - 12, midY - 6, 12, 12), 11,
                    Colors::orange);
        right -= 12 + gap;
    }
    const double left = row.left() + iconSize + gap;
    // Gives back the last gap except for 4, so in the example above the texts end at 352, 4 before
    // the pin. The lower bound of 0 keeps a very narrow row from yielding a negative width.
    const double textWidth = std::max(0.0, right - 4 + gap - left);
    const QFont titleFont = Fonts::system(12.5);
    const QFont metaFont = Fonts::system(10.5);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF metaMetrics(metaFont);
    // Centres both lines as one block: heights of 16 and 13 with 2 between make 31, so the block
    // starts 15.5 above the middle.
    const double top = midY - (titleMetrics.height() + 2 + metaMetrics.height()) / 2;
    // One line each: line breaks inside a title show as spaces.
    QString title = ClipRowText::title(item, context.smart);
    title.replace(u'\n', u' ');
    painter.setFont(titleFont);
    painter.setPen(Colors::white(0.92));
    painter.drawText(QRectF(left, top, textWidth, titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     titleMetrics.elidedText(title, Qt::ElideRight, textWidth));
    painter.setFont(metaFont);
    painter.setPen(Colors::white(0.4));
    painter.drawText(
        QRectF(left, top + titleMetrics.height() + 2, textWidth, metaMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        metaMetrics.elidedText(ClipRowText::meta(item, context.now()), Qt::ElideRight, textWidth));
    painter.restore();
}
