// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Lengths of user-visible text counted in user-perceived characters
// (extended grapheme clusters), so an emoji or a letter with combining marks
// is one character.
namespace Graphemes {

qsizetype count(QStringView text);
// Whether `text` has more than `n` characters; stops counting there, so a
// huge text costs no more than a short one.
bool longerThan(QStringView text, qsizetype n);
// The first `n` user-perceived characters of `text` (all of it when shorter).
QString prefix(const QString& text, qsizetype n);

// Calls `visit` with every user-perceived character of `text`, in order.
template <typename Visit> void forEach(QStringView text, Visit&& visit);

// Whether every code unit of `text` is a character of its own (no
// surrogates, combining marks, joiners, Hangul jamo or CR LF pairs), so
// per-unit work is per-character work. A cheap property lookup per unit.
bool unitsAreCharacters(QStringView text);
// Cluster boundaries by ICU, for texts where the fast path does not hold.
void forEachSlow(QStringView text, void (*visit)(void*, QStringView), void* context);

} // namespace Graphemes

template <typename Visit> void Graphemes::forEach(QStringView text, Visit&& visit)
{
    if (unitsAreCharacters(text)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            visit(text.sliced(i, 1));
        return;
    }
    forEachSlow(
        text, [](void* context, QStringView cluster) { (*static_cast<Visit*>(context))(cluster); },
        &visit);
}
