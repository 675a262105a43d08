// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipRecords.h"
#include "notch/NotchActions.h"

#include <QAbstractListModel>
#include <QListView>

class ClipStore;
class NotchModel;

// The visible clips as an item model for the list view.
class ClipListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setItems(ClipRecords items);
    const ClipRecords& items() const { return m_items; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ClipRecords m_items;
};

// The history list: only the rows in sight are painted, hover selects, a
// click pastes, a drag hands the clip to another application, the context
// menu pastes, copies, pins and deletes. It never takes the keyboard focus:
// the keys belong to the search field and the panel's key monitor.
class ClipList final : public QListView
{
    Q_OBJECT

public:
    ClipList(NotchModel& model, const ClipStore& store, const NotchActions& actions,
             QWidget* parent = nullptr);

    // A new list; `fromTop` scrolls back to its first row (a new query).
    void setItems(ClipRecords items, bool fromTop);
    const ClipRecords& items() const { return m_items.items(); }
    // Scrolls just enough to show the selected row.
    void followSelection();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const ClipItem* itemAt(QPoint position) const;
    void dragOut(const ClipItem& item);

    NotchModel& m_model;
    const ClipStore& m_store;
    const NotchActions& m_actions;
    ClipListModel m_items;
    std::optional<QPoint> m_pressedAt;
};
