// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <optional>

// Children left to right at their ideal sizes, starting a new row when the
// next one would not fit; the first child of a row never moves down, even
// when it overflows. Rows align to the leading edge, children to the top.
class FlowLayout final : public QLayout
{
    Q_OBJECT

public:
    explicit FlowLayout(double spacing = 6, QWidget* parent = nullptr);
    ~FlowLayout() override;

    // The size the children need within `maxWidth` (none: one row).
    static QSize measure(const QList<QSize>& sizes, std::optional<int> maxWidth, int spacing);
    // Where each child goes inside `bounds`.
    static QList<QRect> place(const QList<QSize>& sizes, const QRect& bounds, int spacing);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;

private:
    QList<QSize> childSizes() const;

    QList<QLayoutItem*> m_items;
    int m_gap;
};
