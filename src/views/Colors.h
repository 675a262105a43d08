// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The panel draws on black: white or black at an opacity, and two accents.
namespace Colors {

inline QColor white(double opacity)
{
    QColor c(Qt::white);
    c.setAlphaF(float(opacity));
    return c;
}
inline QColor black(double opacity)
{
    QColor c(Qt::black);
    c.setAlphaF(float(opacity));
    return c;
}
inline const QColor orange{255, 159, 10};
inline const QColor green{48, 209, 88};
inline const QColor blue{10, 132, 255};

} // namespace Colors
