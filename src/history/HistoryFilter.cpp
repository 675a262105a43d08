// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryFilter.h"

#include "base/TextTrim.h"
#include "history/ClipStore.h"
#include "history/TextSearch.h"

#include <vector>

HistoryRows HistoryFilter::visible(const ClipStore& store, const QString& query)
{
    const QStringView q = TextTrim::horizontally(query);
    if (m_listRevision != store.revision() || m_listQuery != q) {
        m_list = HistoryRows(store, filter(store, q));
        m_listRevision = store.revision();
        m_listQuery = q.toString();
    }
    return m_list;
}

QList<QUuid> HistoryFilter::filter(const ClipStore& store, QStringView q)
{
    const QList<QUuid>& ids = store.order();
    // The common case costs nothing: the store's own order, shared.
    if (q.isEmpty() && !store.anyPinned())
        return ids;

    std::vector<char> match(static_cast<size_t>(ids.size()), 1);
    if (!q.isEmpty()) {
        const TextSearch search(q);
        const std::optional<EntryMatches> found = store.matching(search);
        const auto holds = [&](const std::optional<QString>& text) {
            return text && search.foundIn(*text);
        };
        // A text entry's title is pieces of its text joined by " ⏎ ", and the
        // query has no blank at either end: the title can only match where
        // the text does, unless the query holds the ⏎.
        const bool titleOfTextMatters = q.contains(u'\u23CE');
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const QUuid& id = ids[i];
            const bool textsFound = found && found->contains(id);
            const bool titleNeeded = store.hasTitleOfItsOwn(id) || titleOfTextMatters;
            // Only the entries the database cannot decide are read.
            if (textsFound || (found && !titleNeeded)) {
                match[size_t(i)] = textsFound;
                continue;
            }
            const ClipRecord item = store.record(id);
            if (item && item->secret) {
                match[size_t(i)] = search.foundIn(SecretText::label(*item->secret));
                continue;
            }
            const bool textsHold =
                item && !found && (holds(item->text) || holds(item->app) || holds(item->ocrText));
            match[size_t(i)] =
                item && (textsHold || (titleNeeded && search.foundIn(item->title())));
        }
    }
    const auto matched = std::count(match.cbegin(), match.cend(), 1);
    if (matched == ids.size() && !store.anyPinned())
        return ids;
    QList<QUuid> result;
    result.reserve(matched);
    for (const bool pinnedPass : {true, false}) {
        for (qsizetype i = 0; i < ids.size(); ++i) {
            if (match[size_t(i)] && store.isPinned(ids[i]) == pinnedPass)
                result.append(ids[i]);
        }
    }
    return result;
}
