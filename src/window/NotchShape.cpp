// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/NotchShape.h"

#include <algorithm>

// Gives each panel state its size, corner radii and shadow strength, blends two such shapes part
// way, and traces the result as an outline. ShapeMotion picks the end shapes and blends them by
// spring progress; PanelWidget cuts its mask from the path.
NotchShape NotchShape::of(NotchState state, QSizeF notch)
{
    switch (state) {
    case NotchState::closed:
        // The extra 14 is two ears of 7, so a notch 200 wide gives a shape of 214 whose body is
        // still 200.
        return {7, 10, QSizeF(notch.width() + 14, notch.height()), 0};
    case NotchState::peek:
        return {7, 14, QSizeF(notch.width() + 2 * NotchModel::peekWing + 14, notch.height() + 2),
                0};
    case NotchState::open:
        return {14, 32, NotchModel::openSize, 0.55};
    }
    return {};
}

NotchShape NotchShape::between(const NotchShape& from, const NotchShape& to, double progress)
{
    const auto mix = [progress](double a, double b) { return a + (b - a) * progress; };
    // An overshooting spring passes its target: fading 0.55 to 0 at progress 1.1 gives -0.055,
    // held at 0.
    return {mix(from.top, to.top), mix(from.bottom, to.bottom),
            QSizeF(std::max(0.0, mix(from.size.width(), to.size.width())),
                   std::max(0.0, mix(from.size.height(), to.size.height()))),
            std::clamp(mix(from.shadow, to.shadow), 0.0, 1.0)};
}

QPainterPath NotchShape::path(const QRectF& r) const
{
    const double t = top;
    const double b = bottom;
    QPainterPath p;
    p.moveTo(r.left(), r.top());
    p.quadTo(r.left() + t, r.top(), r.left() + t, r.top() + t);
    p.lineTo(r.left() + t, r.bottom() - b);
    p.quadTo(r.left() + t, r.bottom(), r.left() + t + b, r.bottom());
    p.lineTo(r.right() - t - b, r.bottom());
    p.quadTo(r.right() - t, r.bottom(), r.right() - t, r.bottom() - b);
    p.lineTo(r.right() - t, r.top() + t);
    p.quadTo(r.right() - t, r.top(), r.right(), r.top());
    p.closeSubpath();
    return p;
}
