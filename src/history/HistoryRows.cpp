// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryRows.h"

#include "history/ClipStore.h"

ClipRecord HistoryRows::at(qsizetype row) const
{
    return m_store->record(m_ids.at(row));
}

std::optional<ClipItem> HistoryRows::item(qsizetype row) const
{
    // at() needs a row in range; this also stops default-made rows, which have no ids, before
    // their null store is used.
    if (row < 0 || row >= m_ids.size())
        return std::nullopt;
    const ClipRecord entry = at(row);
    // Copies the entry, so the result does not depend on the record.
    return entry ? std::optional(*entry) : std::nullopt;
}
