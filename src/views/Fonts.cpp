// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Fonts.h"

#include <cmath>

namespace {

QFont make(const QString& family, QFont::StyleHint hint, double size, QFont::Weight weight)
{
    QFont font(family);
    font.setStyleHint(hint);
    // Sizes are logical pixels; half pixels round away from zero.
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(weight);
    return font;
}

} // namespace

QFont Fonts::system(double size, QFont::Weight weight)
{
    return make(QStringLiteral("Inter"), QFont::SansSerif, size, weight);
}

QFont Fonts::mono(double size, QFont::Weight weight)
{
    return make(QStringLiteral("JetBrains Mono"), QFont::Monospace, size, weight);
}
