// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/HintBar.h"

#include "notch/KeyTable.h"
#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Keycap.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Lays out and paints one row of key hints in two groups around a shared middle line. The leading
// group runs from the left inset; the trailing one is measured first, then set against the right
// inset. Keycap texts come from the key table for the tab's scope, while the shelf's mouse hints
// are worded here. The lists are rebuilt on each paint, and nothing is kept between calls.
struct Hint
{
    QString key;
    QString label;
};

// Has to add up to what paintHint draws: the cap, a gap of 4 and the label in the size 10 font.
// The trailing group is placed by this sum before it is painted, so changing the gap or font in
// one of the two alone would move it off the right inset.
double hintWidth(const Hint& hint)
{
    return Keycap::size(hint.key).width() + 4 +
           QFontMetricsF(Fonts::system(10)).horizontalAdvance(hint.label);
}

// A keycap and its label, both white 0.45; returns the hint's width.
double paintHint(QPainter& painter, const Hint& hint, double x, double midY)
{
    const QColor color = Colors::white(0.45);
    const QSizeF capSize = Keycap::size(hint.key);
    const QRectF cap(QPointF(x, midY - capSize.height() / 2), capSize);
    Keycap::paint(painter, cap, hint.key, color, Colors::white(0.10));
    const QFont labelFont = Fonts::system(10);
    const QFontMetricsF labelMetrics(labelFont);
    painter.setFont(labelFont);
    painter.setPen(color);
    // One unit wider than the label's advance, so that rounding does not clip the last letter. The
    // extra is not part of the returned width.
    painter.drawText(QRectF(cap.right() + 4, midY - labelMetrics.height() / 2,
                            labelMetrics.horizontalAdvance(hint.label) + 1, labelMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, hint.label);
    return hintWidth(hint);
}

QList<Hint> leadingHints(NotchTab tab)
{
    using enum KeyCommand;
    if (tab == NotchTab::shelf) {
        const auto key = [](KeyCommand command) {
            return KeyTable::keycap(KeyScope::shelf, command);
        };
        // The hints at the panel's foot: a key or a gesture, then what it does.
        //: a key hint, lower case: the verb of what the key does
        return {{key(pick), QCoreApplication::translate("HintBar", "paste")},
                //: a gesture: clicking twice
                {QCoreApplication::translate("HintBar", "2× click"),
                 //: a key hint, lower case: open the item
                 QCoreApplication::translate("HintBar", "open")},
                //: a gesture, lower case: drag an item out
                {QCoreApplication::translate("HintBar", "drag"),
                 QCoreApplication::translate("HintBar", "into any app")},
                //: a key hint, lower case: take the item off the shelf
                {key(remove), QCoreApplication::translate("HintBar", "remove")}};
    }
    const auto key = [](KeyCommand command) {
        return KeyTable::keycap(KeyScope::history, command);
    };
    //: a key hint, lower case: the verb of what the key does
    return {{key(pick), QCoreApplication::translate("HintBar", "paste")},
            //: a key hint, lower case: Ctrl 1–9 pick an entry at once
            {key(quickPick), QCoreApplication::translate("HintBar", "quick")},
            //: a key hint, lower case: retype in the other keyboard layout
            {key(fixLayout), QCoreApplication::translate("HintBar", "layout")},
            //: a key hint, lower case: the verb
            {key(togglePin), QCoreApplication::translate("HintBar", "pin")},
            //: a key hint, lower case: the verb
            {key(remove), QCoreApplication::translate("HintBar", "delete")}};
}

QList<Hint> trailingHints(NotchTab tab)
{
    const bool onShelf = tab == NotchTab::shelf;
    const KeyScope scope = onShelf ? KeyScope::shelf : KeyScope::history;
    QString otherTab;
    if (onShelf)
        //: a key hint, lower case: switch to the history tab
        otherTab = QCoreApplication::translate("HintBar", "history");
    else
        //: a key hint, lower case: switch to the shelf tab
        otherTab = QCoreApplication::translate("HintBar", "shelf");
    return {{KeyTable::keycap(scope, KeyCommand::switchTab), otherTab},
            //: a key hint, lower case: close the panel
            {KeyTable::keycap(scope, KeyCommand::back),
             QCoreApplication::translate("HintBar", "close")}};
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
    // Starts one gap below zero because the loop adds a gap after each hint: widths of 50 and 40
    // give -12 + 62 + 52 = 102, which is both hints and the single gap between them.
    double width = -spacing;
    for (const Hint& hint : trailing)
        width += hintWidth(hint) + spacing;
    // Here x is already one gap past the last leading hint. In a narrow bar the trailing group
    // therefore starts there and runs over the right inset instead of covering the leading hints.
    x = std::max(x, rect.right() - inset - width);
    for (const Hint& hint : trailing)
        x += paintHint(painter, hint, x, midY) + spacing;
    painter.restore();
}
