// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QDateTime>

class SmartCache;

// The two lines of a history row.
namespace ClipRowText {

// The recognised line in quotes, a link's host and path, "title = result",
// or the clip's title.
QString title(const ClipItem& item, SmartCache& smart);
// "image with text", the source application and the age, joined by " · ".
QString meta(const ClipItem& item, const QDateTime& now);
// The distance from `date` back from `now` as a short phrase of the
// interface language, in the largest unit that fits ("5 min. ago").
QString age(const QDateTime& date, const QDateTime& now);

} // namespace ClipRowText
