// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/TabBar.h"

#include "history/ClipStore.h"
#include "shelf/ShelfStore.h"
#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Icons.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Distances in the widget's logical pixels. Painting and hit testing both go through tabRect and
// menuRect, so a change here moves the drawing and the click areas together.
constexpr double leading = 16;
constexpr double trailing = 22;
constexpr double tabHeight = 22;
constexpr double tabInset = 10;
constexpr double glyph = 12;
constexpr double glyphGap = 5;

// Shared by tabRect, which measures with it, and paintEvent, which draws with it; a different font
// in either place would make titles misfit their capsules.
QFont tabFont()
{
    return Fonts::system(11.5, QFont::DemiBold);
}

} // namespace

// The context is held by reference and must outlive this widget. An empty `showMenu` means no menu
// button is drawn or clickable.
TabBar::TabBar(const ViewContext& context, ShowMenu showMenu, QWidget* parent)
    : QWidget(parent), m_context(context), m_showMenu(std::move(showMenu))
{
    const NotchModel& model = context.model;
    // Titles, status and rectangles are worked out anew on each use, so a repaint is all a change
    // needs. Several updates before the next paint merge into one.
    connect(&model, &NotchModel::tabChanged, this, qOverload<>(&QWidget::update));
    connect(&model, &NotchModel::languageChanged, this, qOverload<>(&QWidget::update));
    connect(&context.history, &ClipStore::itemsChanged, this, qOverload<>(&QWidget::update));
    connect(&context.shelf, &ShelfStore::itemsChanged, this, qOverload<>(&QWidget::update));
}

QString TabBar::title(NotchTab tab) const
{
    if (tab == NotchTab::history)
        //: a tab of the panel
        return tr("History");
    //: a tab of the panel; the number of its items may follow
    const QString shelf = tr("Shelf");
    const auto count = m_context.shelf.items().size();
    // Three items give "Shelf · 3"; an empty shelf shows the bare word.
    return count > 0 ? shelf + u" · "_s + QString::number(count) : shelf;
}

QString TabBar::status() const
{
    if (m_context.model.tab() == NotchTab::shelf)
        return tr("⇥ switch");
    //: how many entries the history holds
    return tr("%n in history", nullptr, int(m_context.history.count()));
}

QRectF TabBar::tabRect(NotchTab tab) const
{
    const QFontMetricsF metrics(tabFont());
    const auto width = [&](NotchTab t) {
        // A title 40 wide makes a tab of 2 * 10 + 12 + 5 + 40 = 77.
        return 2 * tabInset + glyph + glyphGap + metrics.horizontalAdvance(title(t));
    };
    const double top = (height() - tabHeight) / 2;
    if (tab == NotchTab::history)
        return {leading, top, width(NotchTab::history), tabHeight};
    // The shelf tab starts 4 after the history tab's end, so its place follows the translated
    // width of that title: with a history tab 77 wide, at 16 + 77 + 4 = 97.
    return {leading + width(NotchTab::history) + 4, top, width(NotchTab::shelf), tabHeight};
}

QRectF TabBar::menuRect() const
{
    if (!m_showMenu)
        return {};
    return {width() - trailing - tabHeight, (height() - tabHeight) / 2, tabHeight, tabHeight};
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (NotchTab tab : {NotchTab::history, NotchTab::shelf}) {
        const bool selected = m_context.model.tab() == tab;
        const QRectF rect = tabRect(tab);
        if (selected) {
            QPainterPath capsule;
            capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
            painter.fillPath(capsule, Colors::white(0.14));
        }
        const QColor color = Colors::white(selected ? 0.95 : 0.45);
        const double midY = rect.center().y();
        Icons::draw(painter, tab == NotchTab::history ? u"clock"_s : u"tray"_s,
                    QRectF(rect.left() + tabInset, midY - glyph / 2, glyph, glyph), glyph, color);
        painter.setFont(tabFont());
        painter.setPen(color);
        painter.drawText(rect.adjusted(tabInset + glyph + glyphGap, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title(tab));
    }
    // The status text ends here. In a widget 400 wide that is 378 without a menu button; with one,
    // the button starts at 356 and the text ends at 348.
    double right = width() - trailing;
    if (m_showMenu) {
        const QRectF menu = menuRect();
        Icons::draw(painter, u"ellipsis"_s, menu, 14, Colors::white(0.6));
        right = menu.left() - 8;
    }
    painter.setFont(Fonts::system(11));
    painter.setPen(Colors::white(0.45));
    painter.drawText(QRectF(0, 0, right, height()),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, status());
}

void TabBar::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (m_showMenu && menuRect().contains(at)) {
        // The menu is given the button's bottom left corner in global coordinates, as ShowMenu
        // expects.
        m_showMenu(mapToGlobal(menuRect().bottomLeft().toPoint()));
        return;
    }
    for (NotchTab tab : {NotchTab::history, NotchTab::shelf}) {
        if (!tabRect(tab).contains(at))
            continue;
        m_context.model.setTab(tab);
        // Asked for even when history is already the current tab, so a click on it requests the
        // search focus again.
        if (tab == NotchTab::history)
            m_context.model.requestSearchFocus();
        return;
    }
}
