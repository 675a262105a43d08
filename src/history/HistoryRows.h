// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipRecords.h"

#include <QList>
#include <QUuid>

class ClipStore;

// Entries in the order a view lists them: their ids, each entry read from
// the store only when it is asked for, so a list of 100,000 costs its ids.
// Valid while the store's revision stands; after a change an entry asked
// for may be gone (null).
class HistoryRows
{
public:
    HistoryRows() = default;
    HistoryRows(const ClipStore& store, QList<QUuid> ids) : m_store(&store), m_ids(std::move(ids))
    {
    }

    qsizetype size() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    const QUuid& id(qsizetype row) const { return m_ids.at(row); }
    const QList<QUuid>& ids() const { return m_ids; }
    // The entry of `row`; null when it has left the history.
    ClipRecord at(qsizetype row) const;
    // The entry of `row` as a value; absent when there is no such row or entry.
    std::optional<ClipItem> item(qsizetype row) const;

private:
    const ClipStore* m_store = nullptr;
    QList<QUuid> m_ids;
};
