// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipRecords.h"

#include <QHash>

// Finds entries by id and by content hash without walking the history. With
// duplicates (a hand-edited file) the frontmost one is found, as a walk from
// the front would find it.
class ClipIndex
{
public:
    void rebuild(const ClipRecords& items);
    // `item` is new at the front of the history.
    void add(const ClipItem* item);
    // `item` has moved to the front of the history.
    void moveToFront(const ClipItem* item);
    // `after` has taken the place of `before`, with the same id and hash.
    void replace(const ClipItem* before, const ClipItem* after);
    // `item` has left the history; `remaining` is what is left.
    void remove(const ClipItem* item, const ClipRecords& remaining);

    const ClipItem* byId(const QUuid& id) const { return m_byId.value(id).front; }
    const ClipItem* byHash(const QString& hash) const { return m_byHash.value(hash).front; }

private:
    struct Entry
    {
        const ClipItem* front = nullptr;
        int count = 0;
    };
    template <typename Key>
    static void remove(QHash<Key, Entry>& index, const Key& key, const ClipItem* item,
                       const ClipRecords& remaining, Key ClipItem::*member);

    QHash<QUuid, Entry> m_byId;
    QHash<QString, Entry> m_byHash;
};
