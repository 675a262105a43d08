// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/HintBar.h"

#include "base/Lang.h"
#include "views/Colors.h"
#include "views/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

struct Hint
{
    QString key;
    QString label;
};

double hintWidth(const Hint& hint)
{
    return QFontMetricsF(Fonts::system(10, QFont::DemiBold)).horizontalAdvance(hint.key) + 10 + 4 +
           QFontMetricsF(Fonts::system(10)).horizontalAdvance(hint.label);
}

// A keycap and its label, both white 0.45; returns the hint's width.
double paintHint(QPainter& painter, const Hint& hint, double x, double midY)
{
    const QColor color = Colors::white(0.45);
    const QFont keyFont = Fonts::system(10, QFont::DemiBold);
    const QFontMetricsF keyMetrics(keyFont);
    const QRectF cap(x, midY - keyMetrics.height() / 2 - 1,
                     keyMetrics.horizontalAdvance(hint.key) + 10, keyMetrics.height() + 2);
    QPainterPath background;
    background.addRoundedRect(cap, 4, 4);
    painter.fillPath(background, Colors::white(0.10));
    painter.setFont(keyFont);
    painter.setPen(color);
    painter.drawText(cap, Qt::AlignCenter | Qt::TextSingleLine, hint.key);
    const QFont labelFont = Fonts::system(10);
    const QFontMetricsF labelMetrics(labelFont);
    painter.setFont(labelFont);
    painter.drawText(QRectF(cap.right() + 4, midY - labelMetrics.height() / 2,
                            labelMetrics.horizontalAdvance(hint.label) + 1, labelMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, hint.label);
    return hintWidth(hint);
}

QList<Hint> leadingHints(NotchTab tab)
{
    if (tab == NotchTab::shelf)
        return {{u"↩"_s, L("вставить", "paste")},
                {L("2× клик", "2× click"), L("открыть", "open")},
                {L("тяни", "drag"), L("в любую программу", "into any app")},
                {u"⌫"_s, L("убрать", "remove")}};
    return {{u"↩"_s, L("вставить", "paste")},
            {u"Ctrl 1–9"_s, L("быстро", "quick")},
            {u"Ctrl L"_s, L("раскладка", "layout")},
            {u"Ctrl P"_s, L("закрепить", "pin")},
            {u"Ctrl ⌫"_s, L("удалить", "delete")}};
}

QList<Hint> trailingHints(NotchTab tab)
{
    return {{u"⇥"_s, tab == NotchTab::shelf ? L("история", "history") : L("полка", "shelf")},
            {u"esc"_s, L("закрыть", "close")}};
}

} // namespace

void HintBar::paint(QPainter& painter, const QRectF& rect, NotchTab tab)
{
    constexpr double inset = 20;
    constexpr double spacing = 12;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double midY = rect.center().y();
    double x = rect.left() + inset;
    for (const Hint& hint : leadingHints(tab))
        x += paintHint(painter, hint, x, midY) + spacing;
    const QList<Hint> trailing = trailingHints(tab);
    double width = -spacing;
    for (const Hint& hint : trailing)
        width += hintWidth(hint) + spacing;
    x = std::max(x, rect.right() - inset - width);
    for (const Hint& hint : trailing)
        x += paintHint(painter, hint, x, midY) + spacing;
    painter.restore();
}
