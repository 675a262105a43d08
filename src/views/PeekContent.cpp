// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/PeekContent.h"

#include "notch/SmartCache.h"
#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Icons.h"
#include "views/ItemIcon.h"
#include "views/ViewContext.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Settles once, in the constructor, what the right side shows, and afterwards only measures and
// paints that choice. paint() cuts the row into one part a wing wide at each end and hands them to
// paintLeft and paintRight, which take their words from leftLabel and rightText and draw them
// through drawLine. The left side depends on m_fix alone, the right side on m_right. The clip and
// the context are held by reference, so both must outlive this object.
constexpr double leadingInset = 10;
constexpr double trailingInset = 12;
constexpr double itemIconSize = 18;

// Draws one line of text whose left edge is `x`, centred on `midY`, cut at
// the tail to `maxWidth`; returns its width.
double drawLine(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                double x, double midY, double maxWidth)
{
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, maxWidth);
    const double width = metrics.horizontalAdvance(shown);
    painter.setFont(font);
    painter.setPen(color);
    // The box is one unit wider than the measured text so that rounding cannot clip the last
    // glyph. The returned width leaves that unit out, because callers add it to their own x.
    painter.drawText(QRectF(x, midY - metrics.height() / 2, width + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    return width;
}

// Gives the room drawLine will need at most, so that a caller can find the left edge before
// drawing. It must be given the same font and limit as the drawLine call that follows.
double textWidth(const QString& text, const QFont& font, double maxWidth)
{
    return std::min(QFontMetricsF(font).horizontalAdvance(text), maxWidth);
}

} // namespace

PeekContent::PeekContent(const ClipItem& item, const ViewContext& context, QSizeF notch,
                         double wing)
    : m_item(item), m_context(context), m_notch(notch), m_wing(wing),
      m_fix(context.smart.layoutFix(item)), m_smart(context.smart.smart(item))
{
    // The order of these tests decides for a clip that fits several cases, not the order of the
    // enum. The secret comes first so that its text cannot appear as a fix, a result or a colour.
    if (item.secret)
        m_right = Right::secret;
    else if (m_fix)
        m_right = Right::layoutFix;
    else if (m_smart && std::holds_alternative<SmartMath>(m_smart->value))
        m_right = Right::math;
    else if (item.kind == ClipKind::image && item.ocrLine())
        m_right = Right::hasText;
    else if (m_smart && std::holds_alternative<SmartColor>(m_smart->value))
        m_right = Right::color;
}

QString PeekContent::leftLabel() const
{
    if (m_fix)
        //: the strip after a copy that looks typed in the wrong keyboard layout
        return tr("Wrong layout?");
    //: the strip after a copy; a secret's kind may follow ("a password")
    return tr("Copied");
}

QString PeekContent::rightText() const
{
    // The optional and variant reads below rely on the constructor: it picks layoutFix only with
    // m_fix set, and math or color only when m_smart holds that type.
    switch (m_right) {
    case Right::layoutFix:
        return *m_fix;
    case Right::math:
        return QStringLiteral("= ") + std::get<SmartMath>(m_smart->value).result;
    case Right::color:
        return std::get<SmartColor>(m_smart->value).hex();
    case Right::hasText:
        //: the copied picture has text in it that was recognised
        return tr("has text");
    case Right::secret:
        return SecretText::copiedLabel(*m_item.secret);
    case Right::icon:
        break;
    }
    return {};
}

QSizeF PeekContent::size() const
{
    // With a notch 200 wide and wings of 80 this gives 10 + 80 + 190 + 80 + 12 = 372.
    return {leadingInset + m_wing + (m_notch.width() - 10) + m_wing + trailingInset,
            m_notch.height()};
}

void PeekContent::paint(QPainter& painter, const QRectF& row) const
{
    // The parts change pen, brush, font and hints; the saved state gives the caller its painter
    // back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintLeft(painter, QRectF(row.left() + leadingInset, row.top(), m_wing, row.height()));
    // Measured back from the right edge, so a row wider than size() only widens the free middle.
    paintRight(painter,
               QRectF(row.right() - trailingInset - m_wing, row.top(), m_wing, row.height()));
    painter.restore();
}

void PeekContent::paintLeft(QPainter& painter, const QRectF& part) const
{
    const double midY = part.center().y();
    const double glyph = m_fix ? 13 : 14;
    const QColor glyphColor = m_fix ? Colors::orange : Colors::green;
    Icons::draw(painter,
                m_fix ? QStringLiteral("keyboard") : QStringLiteral("checkmark.circle.fill"),
                QRectF(part.left(), midY - glyph / 2, glyph, glyph), glyph, glyphColor);
    QColor labelColor = m_fix ? Colors::orange : Colors::white(0.85);
    if (m_fix)
        labelColor.setAlphaF(0.9f);
    // The label gets what the glyph and the gap leave of the wing: 80 - 14 - 6 = 60 beside the
    // check mark.
    const double x = part.left() + glyph + 6;
    drawLine(painter, leftLabel(), Fonts::system(11, QFont::Medium), labelColor, x, midY,
             part.right() - x);
}

void PeekContent::paintRight(QPainter& painter, const QRectF& part) const
{
    const double midY = part.center().y();
    const auto alignedRight = [&](double width) { return part.right() - width; };
    switch (m_right) {
    case Right::layoutFix:
    case Right::secret: {
        const QFont font = Fonts::system(11, QFont::Medium);
        const double width = textWidth(rightText(), font, part.width());
        drawLine(painter, rightText(), font, Colors::white(1), alignedRight(width), midY,
                 part.width());
        return;
    }
    case Right::math: {
        const QFont font = Fonts::system(12, QFont::DemiBold);
        const double width = textWidth(rightText(), font, part.width());
        drawLine(painter, rightText(), font, Colors::white(1), alignedRight(width), midY,
                 part.width());
        return;
    }
    case Right::hasText: {
        const QFont font = Fonts::system(10, QFont::Medium);
        const double glyph = 13;
        // The 10 is the two gaps of 5 around the glyph. A part 100 wide leaves 100 - 13 - 18 - 10
        // = 59 for the words.
        const double room = part.width() - glyph - itemIconSize - 10;
        const double label = textWidth(rightText(), font, room);
        // The total width fixes the left edge first; x then moves right past the words, the glyph
        // and the icon in turn.
        double x = alignedRight(label + 5 + glyph + 5 + itemIconSize);
        x += drawLine(painter, rightText(), font, Colors::white(0.7), x, midY, room) + 5;
        Icons::draw(painter, QStringLiteral("text.viewfinder"),
                    QRectF(x, midY - glyph / 2, glyph, glyph), glyph, Colors::white(1));
        x += glyph + 5;
        ItemIcon::paint(painter, QRectF(x, midY - itemIconSize / 2, itemIconSize, itemIconSize),
                        m_item, m_context);
        return;
    }
    case Right::color: {
        const QFont font = Fonts::mono(10, QFont::Medium);
        const double circle = 16;
        const double hex = textWidth(rightText(), font, part.width() - circle - 5);
        double x = alignedRight(hex + 5 + circle);
        x += drawLine(painter, rightText(), font, Colors::white(0.7), x, midY,
                      part.width() - circle - 5) +
             5;
        const SmartColor& color = std::get<SmartColor>(m_smart->value);
        const QRectF disc(x, midY - circle / 2, circle, circle);
        // drawLine left its text pen set, which would outline the disc.
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            QColor::fromRgbF(float(color.r), float(color.g), float(color.b), float(color.a)));
        painter.drawEllipse(disc);
        // Without the brush cleared, the ring would fill the disc again and make a translucent
        // colour look denser.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Colors::white(0.3), 1));
        // Half a unit inwards keeps the stroke, 1 wide, inside the disc's edge.
        painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    case Right::icon:
        ItemIcon::paint(
            painter,
            QRectF(alignedRight(itemIconSize), midY - itemIconSize / 2, itemIconSize, itemIconSize),
            m_item, m_context);
        return;
    }
}
