// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipIndex.h"

// Keeps two hash tables, by id and by content hash, that map a key to the frontmost entry holding
// it and to the number of entries sharing it. The pointers are borrowed from the history's
// records, so a change to the list needs the matching call here while the old item still exists.
void ClipIndex::rebuild(const ClipRecords& items)
{
    m_byId.clear();
    m_byHash.clear();
    m_byId.reserve(items.size());
    m_byHash.reserve(items.size());
    // From the back, so the frontmost of duplicates is the one left in front.
    for (auto it = items.end(); it != items.begin();)
        add(&*--it);
}

void ClipIndex::add(const ClipItem* item)
{
    for (Entry* entry : {&m_byId[item->id], &m_byHash[item->hash]}) {
        ++entry->count;
        entry->front = item;
    }
}

void ClipIndex::moveToFront(const ClipItem* item)
{
    // The counts stay as they are because the entry was added before; for an unknown key
    // operator[] would create an entry with count 0.
    m_byId[item->id].front = item;
    m_byHash[item->hash].front = item;
}

void ClipIndex::replace(const ClipItem* before, const ClipItem* after)
{
    for (Entry* entry : {&m_byId[before->id], &m_byHash[before->hash]}) {
        if (entry->front == before)
            entry->front = after;
    }
}

void ClipIndex::remove(const ClipItem* item, const ClipRecords& remaining)
{
    remove(m_byId, item->id, item, remaining, &ClipItem::id);
    remove(m_byHash, item->hash, item, remaining, &ClipItem::hash);
}

template <typename Key>
void ClipIndex::remove(QHash<Key, Entry>& index, const Key& key, const ClipItem* item,
                       const ClipRecords& remaining, Key ClipItem::*member)
{
    const auto found = index.find(key);
    if (found == index.end())
        return;
    if (--found->count == 0) {
        index.erase(found);
        return;
    }
    // Only a duplicate makes the history be walked.
    if (found->front == item) {
        // `remaining` must already lack `item`, or the search could find it again. With two
        // entries sharing a hash, the count drops from 2 to 1 and front passes to the other one.
        const auto next = std::find_if(remaining.begin(), remaining.end(),
                                       [&](const ClipItem& other) { return other.*member == key; });
        found->front = next != remaining.end() ? &*next : nullptr;
    }
}
