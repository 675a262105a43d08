// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The panel's two typefaces at sizes in logical pixels: Inter as the system
// font (also for the "rounded" design) and JetBrains Mono for monospaced text.
namespace Fonts {

QFont system(double size, QFont::Weight weight = QFont::Normal);
QFont mono(double size, QFont::Weight weight = QFont::Normal);

} // namespace Fonts
