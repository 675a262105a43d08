// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/DropOverlay.h"

#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Icons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

// Draws a card inviting a drop and fades it with one animation that runs in both directions.
// setTargeted() picks the direction, each animation step stores the opacity and asks for a
// repaint, and paintEvent() applies that opacity to the whole card. The widget starts hidden, is
// shown before a fade-in begins, and is hidden only once a fade-out has finished.
DropOverlay::DropOverlay(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_fade.setDuration(200);
    m_fade.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_opacity = value.toDouble();
        update();
    });
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        // The same animation ends fade-ins as well, after which the card must stay visible.
        if (!m_targeted)
            hide();
    });
}

void DropOverlay::setNotchHeight(double height)
{
    m_notchHeight = height;
    update();
}

void DropOverlay::setTargeted(bool targeted, bool animated)
{
    if (targeted == m_targeted)
        return;
    m_targeted = targeted;
    const double target = targeted ? 1 : 0;
    if (targeted) {
        show();
        raise();
    }
    if (!animated) {
        // A fade still running would go on overwriting the opacity set here.
        m_fade.stop();
        m_opacity = target;
        setVisible(targeted);
        update();
        return;
    }
    m_fade.stop();
    // Starting from the current opacity keeps a reversal smooth: a card at 0.4 on its way in fades
    // out from 0.4 instead of jumping to 1.
    m_fade.setStartValue(m_opacity);
    m_fade.setEndValue(target);
    m_fade.start();
}

void DropOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    // The top margin clears the notch. In a 400 by 300 widget with a notch height of 32, the card
    // starts at 10, 36 and measures 380 by 252.
    const QRectF card = QRectF(rect()).adjusted(10, m_notchHeight + 4, -10, -12);
    QPainterPath shape;
    shape.addRoundedRect(card, 22, 22);
    // Opaque, like the panel: the shelf and the hints below must not show through.
    painter.fillPath(shape, Qt::black);
    QPen dashed(Colors::white(0.55), 2);
    // Qt counts dashes in multiples of the pen width: 4 and 3 at width 2 give dashes of 8 pixels
    // and gaps of 6.
    dashed.setDashPattern({8 / 2.0, 6 / 2.0}); // in pen widths
    painter.setPen(dashed);
    // Inset by half the pen width so the stroke stays within the card; the radius shrinks by the
    // same 1 to stay concentric.
    painter.drawRoundedRect(card.adjusted(1, 1, -1, -1), 21, 21);

    const QFont title = Fonts::system(16, QFont::DemiBold);
    const QFont note = Fonts::system(12);
    const double glyph = 40;
    const double spacing = 10;
    const double titleHeight = QFontMetricsF(title).height();
    const double noteHeight = QFontMetricsF(note).height();
    // Glyph, title and note are centred as one block. With text heights of 20 and 15 it is 40 + 20
    // + 15 + 20 = 95 high and starts 47.5 above the centre; y then moves down past each part.
    double y = card.center().y() - (glyph + titleHeight + noteHeight + 2 * spacing) / 2;
    Icons::draw(painter, u"tray.and.arrow.down.fill"_s, QRectF(card.left(), y, card.width(), glyph),
                glyph, Qt::white);
    y += glyph + spacing;
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(card.left(), y, card.width(), titleHeight), Qt::AlignCenter,
                     tr("Drop it — I’ll keep it on the shelf"));
    y += titleHeight + spacing;
    painter.setFont(note);
    painter.setPen(Colors::white(0.5));
    painter.drawText(QRectF(card.left(), y, card.width(), noteHeight), Qt::AlignCenter,
                     tr("Files, images, links and text"));
}
