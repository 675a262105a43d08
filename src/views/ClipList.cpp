// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ClipList.h"

#include "base/Lang.h"
#include "history/ClipStore.h"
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

class RowDelegate final : public QStyledItemDelegate
{
public:
    RowDelegate(const ClipListModel& items, const NotchModel& model, const ClipStore& store,
                QObject* parent)
        : QStyledItemDelegate(parent), m_items(items), m_model(model), m_store(store)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), int(ClipRow::height + ClipRow::spacing)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int row = index.row();
        if (row < 0 || row >= m_items.items().size())
            return;
        ClipRow::paint(*painter, option.rect, m_items.items()[row], row, row == m_model.selected(),
                       m_store, QDateTime::currentDateTimeUtc());
    }

private:
    const ClipListModel& m_items;
    const NotchModel& m_model;
    const ClipStore& m_store;
};

// What a row offers when dragged into another application.
QMimeData* dragData(const ClipItem& item, const ClipStore& store)
{
    auto* data = new QMimeData;
    switch (item.kind) {
    case ClipKind::text:
        data->setText(item.text.value_or(QString()));
        break;
    case ClipKind::image:
        if (const auto path = store.imageURL(item)) {
            data->setUrls({QUrl::fromLocalFile(*path)});
            QFile file(*path);
            if (file.open(QIODevice::ReadOnly))
                data->setData(u"image/png"_s, file.readAll());
        }
        break;
    case ClipKind::files:
        if (const QStringList paths = item.paths(); !paths.isEmpty())
            data->setUrls({QUrl::fromLocalFile(paths.first())});
        break;
    }
    return data;
}

} // namespace

void ClipListModel::setItems(ClipRecords items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

int ClipListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ClipListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return ClipRowText::title(m_items[index.row()]);
    return {};
}

Qt::ItemFlags ClipListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

ClipList::ClipList(NotchModel& model, const ClipStore& store, const NotchActions& actions,
                   QWidget* parent)
    : QListView(parent), m_model(model), m_store(store), m_actions(actions)
{
    setModel(&m_items);
    setItemDelegate(new RowDelegate(m_items, model, store, this));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setViewportMargins(0, 2, 0, 2);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(u"QListView { background: transparent; }"_s);
}

void ClipList::setItems(ClipRecords items, bool fromTop)
{
    m_items.setItems(std::move(items));
    if (fromTop && m_items.rowCount() > 0)
        scrollToTop();
    followSelection();
}

void ClipList::followSelection()
{
    const int selected = m_model.selected();
    if (selected >= 0 && selected < m_items.rowCount())
        scrollTo(m_items.index(selected), QAbstractItemView::EnsureVisible);
    viewport()->update();
}

const ClipItem* ClipList::itemAt(QPoint position) const
{
    const QModelIndex index = indexAt(position);
    return index.isValid() ? &m_items.items()[index.row()] : nullptr;
}

void ClipList::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (m_pressedAt && EntryGestures::startsDrag(*event, *m_pressedAt)) {
        const ClipItem* item = itemAt(*m_pressedAt);
        m_pressedAt.reset();
        if (item)
            dragOut(*item);
        return;
    }
    if (index.isValid() && index.row() != m_model.selected())
        m_model.setSelected(index.row());
}

void ClipList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
}

void ClipList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return;
    m_pressedAt.reset();
    if (const ClipItem* item = itemAt(event->position().toPoint()))
        m_actions.pick(ClipItem(*item), true);
}

void ClipList::contextMenuEvent(QContextMenuEvent* event)
{
    const ClipItem* found = itemAt(event->pos());
    if (!found)
        return;
    const ClipItem item = *found;
    EntryGestures::showMenu(
        this, event->globalPos(),
        {{L("Вставить", "Paste"), [this, item] { m_actions.pick(item, true); }},
         {L("Только скопировать", "Copy Only"), [this, item] { m_actions.pick(item, false); }},
         {item.pinned ? L("Открепить", "Unpin") : L("Закрепить", "Pin"),
          [this, item] { m_actions.pin(item); }}},
        {L("Удалить", "Delete"), [this, item] { m_actions.deleteItem(item); }});
}

void ClipList::dragOut(const ClipItem& item)
{
    EntryGestures::dragOut(this, dragData(item, m_store), m_actions.dragEnded);
}
