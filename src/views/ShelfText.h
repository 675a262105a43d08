// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The shelf's words: the item count with its Russian plural forms, and
// captions cut in the middle so that a file's extension stays in sight.
namespace ShelfText {

QString count(qsizetype n);

// `text` broken into at most `maxLines` lines of `width`; when it does not
// fit, its middle is replaced by "…" so both ends stay visible.
QStringList caption(const QString& text, const QFont& font, double width, int maxLines);

} // namespace ShelfText
