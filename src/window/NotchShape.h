// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/NotchModel.h"

#include <QPainterPath>
#include <QRectF>

// The black shape hanging from the top edge: a body with rounded bottom
// corners (`bottom`) and concave ears (`top`) that flare into the edge.
struct NotchShape
{
    double top = 7;
    double bottom = 10;
    QSizeF size;
    double shadow = 0; // opacity of the black drop shadow below the shape

    static constexpr double shadowBlur = 22;
    static constexpr double shadowOffset = 10;

    // The shape of a state on a screen whose notch is `notch`.
    static NotchShape of(NotchState state, QSizeF notch);
    // Part way (0 to 1, beyond 1 while a spring overshoots) from `from` to `to`.
    static NotchShape between(const NotchShape& from, const NotchShape& to, double progress);

    QPainterPath path(const QRectF& rect) const;
    friend bool operator==(const NotchShape&, const NotchShape&) = default;
};
