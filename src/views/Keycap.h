// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A key's name on a small rounded cap, as the hint bar and the wrong-layout
// banner show it.
namespace Keycap {

QSizeF size(const QString& keys);
void paint(QPainter& painter, const QRectF& cap, const QString& keys, const QColor& text,
           const QColor& fill);

} // namespace Keycap

// A keycap in a layout.
class KeycapLabel final : public QWidget
{
public:
    KeycapLabel(QString keys, QColor text, QColor fill, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_keys;
    QColor m_text;
    QColor m_fill;
};
