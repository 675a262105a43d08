// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/NotchModel.h"

#include <QRectF>

class QPainter;

// The line of key hints under the panel's content: descriptions only, the
// keys themselves belong to the key monitor.
namespace HintBar {

inline constexpr double height = 30;

void paint(QPainter& painter, const QRectF& rect, NotchTab tab);

} // namespace HintBar
