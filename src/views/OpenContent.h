// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/NotchActions.h"
#include "views/TabBar.h"
#include "views/ViewContext.h"

#include <QWidget>

class ClipStore;
class DropOverlay;
class HistoryBody;
class NotchModel;
class ShelfStore;
class ShelfView;

// The open panel's content: the tab bar level with the notch, the body of
// the current tab, a divider and the hint bar. Child widgets where something
// takes input (search field, list), painted pieces elsewhere. The whole
// content takes drops for the shelf, on either tab.
class OpenContent final : public QWidget
{
    Q_OBJECT

public:
    OpenContent(const ViewContext& context, TabBar::ShowMenu showMenu, QWidget* parent = nullptr);

    HistoryBody& history() const { return *m_history; }
    TabBar& tabBar() const { return *m_tabBar; }
    void focusSearch();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void followModel();
    void fadeIn(QWidget* body);
    void layoutChildren();
    double bodyBottom() const;
    bool acceptable(const QDropEvent& event) const;

    const ViewContext& m_context;
    TabBar* m_tabBar;
    HistoryBody* m_history;
    ShelfView* m_shelfView;
    DropOverlay* m_dropOverlay;
    NotchTab m_tab = NotchTab::history;
    double m_notchHeight = 0;
};
