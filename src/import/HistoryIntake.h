// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Settings.h"
#include "history/ClipItem.h"
#include "import/ImportedHistory.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

class ClipStore;

// Takes entries read from another history into ours, checked as copies
// are: secrets stay out, pictures meet the copies' limits, duplicates merge
// by the history's own key, and the limit holds.
namespace HistoryIntake {

struct Counts
{
    int added = 0;       // new entries the history keeps
    int merged = 0;      // already in the history (or twice in the source)
    int secrets = 0;     // marked or recognised as secrets: left out
    int pictures = 0;    // too large, or not a picture
    int beyondLimit = 0; // older than the history limit keeps
    int passedOver = 0;  // empty, or of a kind no entry takes

    friend bool operator==(const Counts&, const Counts&) = default;
};

// The read entries as history entries, oldest last. Decodes every picture:
// run it off the main thread for a large source.
struct Prepared
{
    QList<ClipItem> items;
    QList<QByteArray> pngs; // beside each picture entry of `items`, empty for the others
    Counts counts;
};
// `undated`: the date of entries the source kept none for.
Prepared prepare(const ImportedHistory& history, SecretRule rule, const QDateTime& undated);

// Adds the entries behind the history's own, on the store's thread.
Counts take(ClipStore& store, const Prepared& prepared);

// One line for the user: what was imported and what was not, and why.
QString summary(const Counts& counts);

} // namespace HistoryIntake
