// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/HistoryRows.h"

#include <QString>
#include <optional>

class ClipStore;

// The history as the open panel lists it: filtered by a query, pinned
// entries first. The texts are searched by the store (its database's
// index); the list is kept until the query or the history changes, so
// moving the selection costs nothing.
class HistoryFilter
{
public:
    HistoryRows visible(const ClipStore& store, const QString& query);
    // Titles of pictures and files follow the interface language.
    void forgetList() { m_listRevision.reset(); }

private:
    static QList<QUuid> filter(const ClipStore& store, QStringView query);

    std::optional<quint64> m_listRevision;
    QString m_listQuery;
    HistoryRows m_list;
};
