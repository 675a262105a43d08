// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>

class ClipStore;
class NotchModel;
class ShelfStore;

// Pictures of the panel without a window: the root view of the model's
// current state over a gradient, at double density.
namespace Snapshot {

inline constexpr QSize logicalSize{810, 500};
inline constexpr double scale = 2;

// Ages are told from `now`, the clock's time when not given.
QImage render(NotchModel& model, const ClipStore& store, const ShelfStore& shelf,
              std::optional<QDateTime> now);
// Writes the picture as PNG; false (and one line on stderr) when it cannot.
bool write(const QImage& image, const QString& path);

} // namespace Snapshot
