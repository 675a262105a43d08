// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ClipList.h"

#include "history/ClipStore.h"
#include "notch/KeyTable.h"
#include "notch/NotchModel.h"
#include "views/ClipRow.h"
#include "views/ClipRowText.h"
#include "views/EntryGestures.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Paints a row from the list model's roles.
class RowDelegate final : public QStyledItemDelegate
{
public:
    // The context is kept by reference, so it must outlive the delegate.
    RowDelegate(const ViewContext& context, QObject* parent)
        : QStyledItemDelegate(parent), m_context(context)
    {
    }

    // Each row is as wide as the view offers and 44 + 2 = 46 pixels high, whatever clip it holds.
    // The list turns on uniform item sizes, which relies on this height never depending on the
    // index.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), int(ClipRow::height + ClipRow::spacing)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QVariant item = index.data(ClipListModel::ItemRole);
        // The model answers ItemRole with an empty variant when it has no entry for the row; such
        // a row stays blank.
        if (!item.isValid())
            return;
        ClipRow::paint(*painter, option.rect, item.value<ClipItem>(),
                       index.data(ClipListModel::KeycapRole).toString(),
                       index.data(ClipListModel::SelectedRole).toBool(), m_context);
    }

private:
    const ViewContext& m_context;
};

// What a row offers when dragged into another application.
QMimeData* dragData(const ClipItem& item, const ClipStore& store)
{
    // Ownership goes to the caller: ClipList::dragOut passes the object on to QDrag, which takes
    // it over.
    auto* data = new QMimeData;
    switch (item.kind) {
    case ClipKind::text:
        data->setText(item.text.value_or(QString()));
        break;
    case ClipKind::image:
        // An image is offered twice, as a file link and as PNG bytes, so the receiver can take
        // either. The link is set before the file is read, so a failed read still leaves it.
        // Without a path the data stays empty.
        if (const auto path = store.imageURL(item)) {
            data->setUrls({QUrl::fromLocalFile(*path)});
            QFile file(*path);
            if (file.open(QIODevice::ReadOnly))
                data->setData(u"image/png"_s, file.readAll());
        }
        break;
    case ClipKind::files:
        // Of several paths only the first is offered; an empty list adds nothing.
        if (const QStringList paths = item.paths(); !paths.isEmpty())
            data->setUrls({QUrl::fromLocalFile(paths.first())});
        break;
    }
    return data;
}

} // namespace

void ClipListModel::setItems(HistoryRows items)
{
    // The reset makes the view drop every index it holds. m_selected survives it as a bare row
    // number that may now mean another clip or none, so ClipList::setItems follows up with
    // followSelection().
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

void ClipListModel::setSelectedRow(int row)
{
    if (row == m_selected)
        return;
    // The new row is stored before the signals go out, because a view repainting on dataChanged
    // asks for SelectedRole again. Going from 2 to 5 refreshes both rows; going from -1 to 0
    // refreshes row 0 alone. The bounds check also covers an old row that a shorter list no longer
    // has.
    const int before = m_selected;
    m_selected = row;
    for (const int changed : {before, row}) {
        if (changed >= 0 && changed < m_items.size())
            Q_EMIT dataChanged(index(changed), index(changed), {SelectedRole});
    }
}

int ClipListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ClipListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (const ClipRecord entry = m_items.at(row))
            return ClipRowText::title(*entry, m_smart);
        return {};
    case ItemRole:
        if (const ClipRecord entry = m_items.at(row))
            return QVariant::fromValue(*entry);
        return {};
    case SelectedRole:
        return row == m_selected;
    case KeycapRole:
        return KeyTable::quickPickKeycap(row);
    default:
        return {};
    }
}

Qt::ItemFlags ClipListModel::flags(const QModelIndex& index) const
{
    // Rows are not selectable for Qt, as the selection lives in the panel's model and reaches the
    // view through SelectedRole.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

ClipList::ClipList(const ViewContext& context, QWidget* parent)
    : QListView(parent), m_context(context), m_items(context.smart)
{
    // The view does not own its model or its delegate: the model is a member of this class, and
    // the delegate is freed as a child of the list.
    setModel(&m_items);
    setItemDelegate(new RowDelegate(context, this));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Without tracking, move events arrive only while a button is held, and hovering could not
    // select.
    setMouseTracking(true);
    setViewportMargins(0, 2, 0, 2);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(u"QListView { background: transparent; }"_s);
}

void ClipList::setItems(HistoryRows items, bool fromTop)
{
    m_items.setItems(std::move(items));
    // Scrolling to the top comes first, so that followSelection() then moves the view only if the
    // selected row is still out of sight.
    if (fromTop && m_items.rowCount() > 0)
        scrollToTop();
    followSelection();
}

void ClipList::followSelection()
{
    const int selected = m_context.model.selected();
    // The row is passed on even when it is out of range, so the previously selected row still
    // loses its highlight; only the scrolling needs a real row.
    m_items.setSelectedRow(selected);
    if (selected >= 0 && selected < m_items.rowCount())
        scrollTo(m_items.index(selected), QAbstractItemView::EnsureVisible);
}

ClipRecord ClipList::itemAt(QPoint position) const
{
    // The position is in viewport coordinates, as the mouse events deliver it. Empty space below
    // the rows gives null, which callers must check.
    const QModelIndex index = indexAt(position);
    return index.isValid() ? m_items.items().at(index.row()) : nullptr;
}

void ClipList::resizeEvent(QResizeEvent* event)
{
    // A selection followed at the list's first, tiny size scrolled the rows
    // above it away; at the real size it is shown again from the top.
    QListView::resizeEvent(event);
    scrollToTop();
    followSelection();
}

void ClipList::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // The drag is tested before the hover, and the clip is looked up at the press point, since the
    // pointer may already be over a neighbouring row.
    if (m_pressedAt && EntryGestures::startsDrag(*event, *m_pressedAt)) {
        const ClipRecord item = itemAt(*m_pressedAt);
        // Cleared before the drag starts, so that a later release is not taken for a click and
        // does not paste the clip as well.
        m_pressedAt.reset();
        if (item)
            dragOut(*item);
        return;
    }
    if (index.isValid() && index.row() != m_context.model.selected())
        m_context.model.setSelected(index.row());
}

// Only the position is noted here; whether it becomes a click or a drag is decided by the move and
// release handlers. The base class is not called, so QListView's own press handling stays out of
// it.
void ClipList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
}

void ClipList::mouseReleaseEvent(QMouseEvent* event)
{
    // No stored press means that a drag has used it up or that the press began elsewhere, so
    // nothing is pasted.
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return;
    m_pressedAt.reset();
    if (const ClipRecord item = itemAt(event->position().toPoint()))
        m_context.actions.pick(ClipItem(*item), true);
}

void ClipList::contextMenuEvent(QContextMenuEvent* event)
{
    const ClipRecord found = itemAt(event->pos());
    if (!found)
        return;
    // A copy, because showMenu() returns while the menu is still open. The choices run later, when
    // the list may hold other rows, and must still act on the clip that was clicked.
    const ClipItem item = *found;
    EntryGestures::showMenu(
        this, event->globalPos(),
        //: an entry's context menu: paste it into the window in front
        {{tr("Paste"), [this, item] { m_context.actions.pick(item, true); }},
         {tr("Copy Only"), [this, item] { m_context.actions.pick(item, false); }},
         {item.pinned ? /*: an entry's context menu, a verb */ tr("Unpin")
                      : /*: an entry's context menu, a verb */ tr("Pin"),
          [this, item] { m_context.actions.pin(item); }}},
        //: an entry's context menu, a verb
        {tr("Delete"), [this, item] { m_context.actions.deleteItem(item); }});
}

void ClipList::dragOut(const ClipItem& item)
{
    EntryGestures::dragOut(this, dragData(item, m_context.history), m_context.actions.dragEnded);
}
