// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/HistoryRows.h"
#include "views/ViewContext.h"

#include <QAbstractListModel>
#include <QListView>

class SmartCache;

// The visible clips as an item model for the list view: each row's entry,
// whether it is the panel's selection, and its quick-pick keycap.
class ClipListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        ItemRole = Qt::UserRole + 1,
        SelectedRole,
        KeycapRole,
    };

    explicit ClipListModel(SmartCache& smart) : m_smart(smart) {}

    void setItems(HistoryRows items);
    // Mirrors the panel's selection; only the two rows it moves between repaint.
    void setSelectedRow(int row);
    const HistoryRows& items() const { return m_items; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    SmartCache& m_smart;
    HistoryRows m_items;
    int m_selected = -1;
};

// The history list: only the rows in sight are painted, hover selects, a
// click pastes, a drag hands the clip to another application, the context
// menu pastes, copies, pins and deletes. It never takes the keyboard focus:
// the keys belong to the search field and the panel's key monitor.
class ClipList final : public QListView
{
    Q_OBJECT

public:
    explicit ClipList(const ViewContext& context, QWidget* parent = nullptr);

    // A new list; `fromTop` scrolls back to its first row (a new query).
    void setItems(HistoryRows items, bool fromTop);
    const HistoryRows& items() const { return m_items.items(); }
    // Scrolls just enough to show the selected row.
    void followSelection();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ClipRecord itemAt(QPoint position) const;
    void dragOut(const ClipItem& item);

    const ViewContext& m_context;
    ClipListModel m_items;
    std::optional<QPoint> m_pressedAt;
};
