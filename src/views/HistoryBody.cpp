// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/HistoryBody.h"

#include "history/ClipStore.h"
#include "notch/NotchModel.h"
#include "views/ClipList.h"
#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Icons.h"
#include "views/PreviewPane.h"
#include "views/SearchRow.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Keeps the search row, clip list and preview in step with the model and the clip store. Signals
// from both end in followModel, which filters again through refreshList when needed, then hands
// the selection to the list and, while the panel is open, to the preview. An empty result hides
// list and preview, and paintEvent draws an icon and a message in their place.
constexpr double searchTop = 6;
constexpr double searchHeight = 34;
constexpr double searchBottom = 8;
constexpr double searchSide = 14;
constexpr double listWidth = 330;

} // namespace

HistoryBody::HistoryBody(const ViewContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_search(new SearchRow(context, this)),
      m_list(new ClipList(context, this)), m_preview(new PreviewPane(context, this))
{
    const NotchModel& model = context.model;
    connect(&model, &NotchModel::queryChanged, this, &HistoryBody::followModel);
    connect(&model, &NotchModel::selectedChanged, this, &HistoryBody::followModel);
    connect(&model, &NotchModel::stateChanged, this, &HistoryBody::followModel);
    connect(&model, &NotchModel::languageChanged, this, [this] {
        m_storeChanged = true; // titles of pictures and files are in the language
        followModel();
    });
    connect(&context.history, &ClipStore::itemsChanged, this, [this] {
        m_storeChanged = true;
        followModel();
    });
    // m_storeChanged starts out true, so this first call fills the list even when the query is as
    // empty as m_listedQuery.
    followModel();
}

void HistoryBody::followModel()
{
    // The list is filtered again only when the query or the history changed,
    // not for every move of the selection.
    if (m_storeChanged || m_context.model.query() != m_listedQuery)
        refreshList();
    // The preview is built only for a panel that shows it: a copy recorded
    // while the panel is closed costs nothing here.
    if (m_context.model.state() != NotchState::open) {
        m_list->followSelection();
        return;
    }
    // The selected index counts into the rows refreshList may have just replaced, so the refresh
    // has to come first.
    m_preview->setItem(m_list->items().item(m_context.model.selected()));
    m_list->followSelection();
}

void HistoryBody::refreshList()
{
    // Compared before m_listedQuery is overwritten; afterwards the two would match and the list
    // would not learn of a new query.
    const bool newQuery = m_context.model.query() != m_listedQuery;
    m_listedQuery = m_context.model.query();
    m_storeChanged = false;
    HistoryRows items = m_context.model.visible();
    const bool empty = items.isEmpty();
    // The count is read before the rows are moved into the list.
    m_search->setMatches(int(items.size()));
    m_list->setItems(std::move(items), newQuery);
    m_list->setVisible(!empty);
    m_preview->setVisible(!empty);
    update();
}

void HistoryBody::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void HistoryBody::layoutChildren()
{
    m_search->setGeometry(
        QRectF(searchSide, searchTop, width() - 2 * searchSide, searchHeight).toRect());
    const double top = searchTop + searchHeight + searchBottom;
    m_list->setGeometry(QRectF(0, top, listWidth, height() - top).toRect());
    // The column at x = 330 stays free for the divider paintEvent draws: at a width of 700 the
    // preview starts at 331 and is 369 wide.
    m_preview->setGeometry(
        QRectF(listWidth + 1, top, width() - listWidth - 1, height() - top).toRect());
}

void HistoryBody::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double top = searchTop + searchHeight + searchBottom;
    if (m_list->isVisible()) {
        painter.fillRect(QRectF(listWidth, top, 1, height() - top), Colors::white(0.08));
        return;
    }
    const bool searching = !m_context.model.query().isEmpty();
    const QString text =
        searching ? tr("Nothing found") : tr("Copy something — it will show up here");
    const QFont font = Fonts::system(13);
    const double lineHeight = QFontMetricsF(font).height();
    const double glyph = 28;
    // Centres icon, gap and text as one block under the search row: with height 300 and a line of
    // 16, top is 48 and the block starts at 48 + (252 - 28 - 8 - 16) / 2 = 148.
    const double blockTop = top + (height() - top - glyph - 8 - lineHeight) / 2;
    Icons::draw(painter, searching ? u"magnifyingglass"_s : u"tray"_s,
                QRectF(0, blockTop, width(), glyph), glyph, Colors::white(0.3));
    painter.setFont(font);
    painter.setPen(Colors::white(0.5));
    painter.drawText(QRectF(0, blockTop + glyph + 8, width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
}
