// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Chip.h"

#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Icons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Draws a fixed-size capsule button and works out the size it needs. sizeHint() and paintEvent()
// walk through the same sequence of icon, title and keycap with the same constants and fonts, so a
// change to one must be made in the other or the text no longer fits the capsule. A click reaches
// the given action through the clicked signal of QAbstractButton.
constexpr double padding = 9;
constexpr double chipHeight = 24;
constexpr double gap = 5;
constexpr double glyph = 11;

QFont titleFont()
{
    return Fonts::system(11, QFont::Medium);
}
QFont keycapFont()
{
    return Fonts::system(9.5, QFont::DemiBold);
}

} // namespace

Chip::Chip(const QString& title, std::optional<QString> icon, std::optional<QString> keycap,
           std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_icon(std::move(icon)), m_keycap(std::move(keycap))
{
    setText(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // The action is called unchecked, so it must not be an empty std::function.
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

QSize Chip::sizeHint() const
{
    // With an icon and a title 40 wide, this comes to 2 * 9 + 40 + 11 + 5 = 74.
    double width = 2 * padding + QFontMetricsF(titleFont()).horizontalAdvance(text());
    if (m_icon)
        width += glyph + gap;
    if (m_keycap)
        width += gap + QFontMetricsF(keycapFont()).horizontalAdvance(*m_keycap);
    // Rounding up keeps a fractional text width from losing its last pixel.
    return {int(std::ceil(width)), int(chipHeight)};
}

void Chip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    // A radius of half the height, 12, turns both ends into semicircles.
    capsule.addRoundedRect(QRectF(rect()), chipHeight / 2, chipHeight / 2);
    painter.fillPath(capsule, Colors::white(isDown() ? 0.16 : 0.09));
    const QColor color = Colors::white(0.85);
    double x = padding;
    const double midY = chipHeight / 2;
    if (m_icon) {
        Icons::draw(painter, *m_icon, QRectF(x, midY - glyph / 2, glyph, glyph), glyph, color);
        x += glyph + gap;
    }
    painter.setFont(titleFont());
    painter.setPen(color);
    const double titleWidth = QFontMetricsF(titleFont()).horizontalAdvance(text());
    painter.drawText(QRectF(x, 0, titleWidth + 1, chipHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
    x += titleWidth + gap;
    if (m_keycap) {
        painter.setFont(keycapFont());
        // Multiplies with the pen's alpha, so the keycap shows at about 0.43. Nothing is painted
        // after it, so the opacity is not set back.
        painter.setOpacity(0.5);
        painter.drawText(QRectF(x, 0, width() - x, chipHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         *m_keycap);
    }
}
