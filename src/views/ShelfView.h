// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/NotchActions.h"
#include "views/ViewContext.h"

#include <QHash>
#include <QWidget>
#include <optional>

class NotchModel;
class ShelfStore;

// The shelf tab's body: the grid of kept things and its bar, or the drop
// area when the shelf is empty. One widget paints every tile (no widget per
// tile) and scrolls the grid itself, without scroll bars.
class ShelfView final : public QWidget
{
    Q_OBJECT

public:
    explicit ShelfView(const ViewContext& context, QWidget* parent = nullptr);

    static constexpr double barHeight = 36;

    // Where tile `index` is drawn, in this widget, at the current scroll position.
    QRectF tileRect(int index) const;
    // The bar's "Clear" button.
    QRectF clearButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF gridArea() const;
    double contentHeight() const;
    void scrollTo(double offset);
    // Scrolls just enough for the whole tile to show.
    void reveal(int index);
    std::optional<int> tileAt(QPointF position) const;
    void paintEmpty(QPainter& painter) const;
    void paintGrid(QPainter& painter);
    void paintBar(QPainter& painter) const;
    const QStringList& caption(const QString& text);
    void startDrag(int index);

    const ViewContext& m_context;
    double m_scroll = 0;
    int m_revealed = 0; // the selection last brought into view
    std::optional<int> m_hovered;
    std::optional<QPointF> m_pressedAt;
    QHash<QString, QStringList> m_captions;
};
