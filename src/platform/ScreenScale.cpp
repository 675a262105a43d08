// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ScreenScale.h"

QPointF toLogical(QPointF native, const QList<ScreenScale>& screens)
{
    if (screens.isEmpty())
        return native;
    const ScreenScale* on = &screens.first();
    for (const ScreenScale& screen : screens) {
        // Half-open, as pixels are: a point on the edge between two screens
        // belongs to the one on its right or below.
        const QRectF area(screen.origin, screen.native);
        if (native.x() >= area.left() && native.x() < area.right() && native.y() >= area.top() &&
            native.y() < area.bottom()) {
            on = &screen;
            break;
        }
    }
    return on->origin + (native - on->origin) / on->ratio;
}
