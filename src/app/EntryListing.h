// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// How `list` and `search` print entries: one line each (number, kind, pin
// mark, age, title, separated by tabs) or one JSON array.
namespace EntryListing {

struct Numbered
{
    int number; // from 1, in the panel's order
    ClipItem item;
};

QByteArray lines(const QList<Numbered>& entries, const QDateTime& now);
QByteArray json(const QList<Numbered>& entries);

// "5 min. ago" in the interface language.
QString age(const QDateTime& date, const QDateTime& now);

} // namespace EntryListing
