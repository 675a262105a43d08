// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/OcrLines.h"

#include <QStringList>
#include <algorithm>

namespace OCR {

QString buildLines(QList<TextObservation> observations)
{
    // Exactly the minimum is dropped too.
    observations.removeIf(
        [](const TextObservation& o) { return o.confidence <= minimumConfidence; });
    // The larger y goes first, so rows come out in descending y. The grouping below relies on this
    // order: it compares a piece with the latest row only.
    std::stable_sort(observations.begin(), observations.end(),
                     [](const TextObservation& a, const TextObservation& b) {
                         return a.box.center().y() > b.box.center().y();
                     });
    QList<QList<TextObservation>> rows;
    for (const TextObservation& piece : std::as_const(observations)) {
        if (!rows.isEmpty()) {
            // Compared with the row's first piece, so a slanted line drifts into a new row.
            const TextObservation& first = rows.last().first();
            // Half the smaller height: for heights 20 and 10 the tolerance is 5, so centres 4
            // apart share a row and centres 5 apart do not.
            const double tolerance = std::min(first.box.height(), piece.box.height()) / 2;
            if (std::abs(piece.box.center().y() - first.box.center().y()) < tolerance) {
                rows.last().append(piece);
                continue;
            }
        }
        rows.append({piece});
    }
    QStringList lines;
    for (QList<TextObservation>& row : rows) {
        // Pieces joined the row in order of y, so they are put from left to right before joining.
        std::stable_sort(row.begin(), row.end(),
                         [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
        QStringList pieces;
        for (const TextObservation& piece : std::as_const(row))
            pieces.append(piece.text);
        lines.append(pieces.join(QStringLiteral("  ")));
    }
    // With no observations left, this is an empty string.
    return lines.join(u'\n');
}

} // namespace OCR
