// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QUuid>

// The entries a search found: the ones listed, or, for a query most
// entries hold, every entry but the ones listed. Either way the list is
// the smaller part of the history, which is what the search reads out.
struct EntryMatches
{
    QSet<QUuid> listed;
    bool allButListed = false;

    bool contains(const QUuid& id) const { return listed.contains(id) != allButListed; }
    void set(const QUuid& id, bool found)
    {
        if (found != allButListed)
            listed.insert(id);
        else
            listed.remove(id);
    }
};
