// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Keycap.h"

#include "views/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Measures and paints a key's name on a rounded cap, using one font for both so that the text fits
// the measured size. KeycapLabel wraps the pair as a widget: its size hint comes from the
// measurement, and painting fills its whole rectangle.
QFont keycapFont()
{
    return Fonts::system(10, QFont::DemiBold);
}

} // namespace

namespace Keycap {

QSizeF size(const QString& keys)
{
    const QFontMetricsF metrics(keycapFont());
    // Leaves 5 on each side of the text and 1 above and below: an advance of 12 gives a cap 22
    // wide.
    return {metrics.horizontalAdvance(keys) + 10, metrics.height() + 2};
}

void paint(QPainter& painter, const QRectF& cap, const QString& keys, const QColor& text,
           const QColor& fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(cap, 4, 4);
    painter.fillPath(background, fill);
    painter.setFont(keycapFont());
    painter.setPen(text);
    painter.drawText(cap, Qt::AlignCenter | Qt::TextSingleLine, keys);
    painter.restore();
}

} // namespace Keycap

KeycapLabel::KeycapLabel(QString keys, QColor text, QColor fill, QWidget* parent)
    : QWidget(parent), m_keys(std::move(keys)), m_text(text), m_fill(fill)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KeycapLabel::sizeHint() const
{
    const QSizeF size = Keycap::size(m_keys);
    // Widget sizes are whole numbers, so this rounds up; 22.3 by 14.1 becomes 23 by 15 and the
    // text keeps its room.
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void KeycapLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Keycap::paint(painter, QRectF(rect()), m_keys, m_text, m_fill);
}
