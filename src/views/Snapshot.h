// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

class ClipStore;
class NotchModel;
class ShelfStore;

// Pictures of the panel without a window: the root view of the model's
// current state over a gradient, at double density.
namespace Snapshot {

inline constexpr QSize logicalSize{810, 500};
inline constexpr double scale = 2;

QImage render(NotchModel& model, ClipStore& store, ShelfStore& shelf);
// Writes the picture as PNG; false (and one line on stderr) when it cannot.
bool write(const QImage& image, const QString& path);

} // namespace Snapshot
