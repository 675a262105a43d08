// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// One piece of recognised text: usually a line, sometimes part of one.
struct TextObservation
{
    QString text;
    // Normalised to the image (0 to 1), origin at the bottom left, y upwards.
    QRectF box;
    double confidence = 0; // 0 to 1
};

namespace OCR {

// Pieces at or below this confidence are left out.
inline constexpr double minimumConfidence = 0.3;

// The text of an image: rows top to bottom, pieces of a row left to right
// joined by two spaces, rows joined by a line feed.
QString buildLines(QList<TextObservation> observations);

} // namespace OCR
