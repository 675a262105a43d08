// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <optional>

// ISO 8601 internet date-times as the data files store them: whole seconds,
// written in UTC with "Z".
namespace IsoDate {

// "2024-05-01T09:30:15Z"; any fraction of a second is dropped.
QByteArray format(const QDateTime& date);

// Accepts "YYYY-MM-DDTHH:MM:SS" followed by "Z" or a "+HH:MM"/"-HH:MM" offset,
// nothing else (no fraction, no lower-case designators). The result is UTC.
std::optional<QDateTime> parse(QByteArrayView text);

} // namespace IsoDate
