// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/FlowLayout.h"

#include <QWidget>
#include <cmath>

// Places children from left to right at their size hints and starts a new row when the next one
// would pass the right edge. measure() and place() apply the same wrapping rule, one for the total
// size and one for the rectangles, so they must change together or heightForWidth() no longer
// matches what setGeometry() lays out.
FlowLayout::FlowLayout(double spacing, QWidget* parent)
    : QLayout(parent), m_gap(int(std::lround(spacing)))
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items; takeAt(0) returns nullptr once the list is empty, which ends the
    // loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

QSize FlowLayout::measure(const QList<QSize>& sizes, std::optional<int> maxWidth, int spacing)
{
    int x = 0, y = 0, rowHeight = 0, usedWidth = 0;
    for (const QSize& size : sizes) {
        // The first child of a row never wraps, so one that is too wide gets a row of its own
        // without an empty row before it. Three children 40 wide, with a limit of 100 and spacing
        // 10, give two rows and a width of 90.
        if (x > 0 && maxWidth && x + size.width() > *maxWidth) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        usedWidth = std::max(usedWidth, x + size.width());
        x += size.width() + spacing;
    }
    if (sizes.isEmpty())
        return {0, 0};
    return {maxWidth ? std::min(*maxWidth, usedWidth) : usedWidth, y + rowHeight};
}

QList<QRect> FlowLayout::place(const QList<QSize>& sizes, const QRect& bounds, int spacing)
{
    QList<QRect> places;
    int x = bounds.left(), y = bounds.top(), rowHeight = 0;
    // QRect::right() would be one less than this edge.
    const int right = bounds.left() + bounds.width();
    for (const QSize& size : sizes) {
        if (x > bounds.left() && x + size.width() > right) {
            x = bounds.left();
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        places.append(QRect(QPoint(x, y), size));
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return places;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QList<QSize> FlowLayout::childSizes() const
{
    QList<QSize> sizes;
    for (QLayoutItem* item : m_items)
        sizes.append(item->sizeHint());
    return sizes;
}

QSize FlowLayout::sizeHint() const
{
    return measure(childSizes(), std::nullopt, m_gap);
}

QSize FlowLayout::minimumSize() const
{
    // Wrapping can go down to one child per row, so the largest width and height among the
    // children are enough.
    QSize widest;
    for (const QSize& size : childSizes())
        widest = widest.expandedTo(size);
    return widest;
}

int FlowLayout::heightForWidth(int width) const
{
    return measure(childSizes(), width, m_gap).height();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QRect> places = place(childSizes(), rect, m_gap);
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_items[i]->setGeometry(places[i]);
}
