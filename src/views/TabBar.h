// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/NotchModel.h"
#include "views/ViewContext.h"

#include <QWidget>
#include <functional>

class ClipStore;
class ShelfStore;

// The row level with the notch: the history and shelf tabs, the status
// text, and a menu button where the desktop has no tray to hold the menu.
class TabBar final : public QWidget
{
    Q_OBJECT

public:
    using ShowMenu = std::function<void(const QPoint& globalPosition)>;

    TabBar(const ViewContext& context, ShowMenu showMenu, QWidget* parent = nullptr);

    QString title(NotchTab tab) const;
    QString status() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF tabRect(NotchTab tab) const;
    QRectF menuRect() const;

    const ViewContext& m_context;
    ShowMenu m_showMenu;
};
