// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryFilter.h"

#include "base/TextTrim.h"
#include "history/ClipStore.h"
#include "history/TextSearch.h"

#include <vector>

ClipRecords HistoryFilter::visible(const ClipStore& store, const QString& query)
{
    const QStringView q = TextTrim::horizontally(query);
    if (m_listRevision != store.revision() || m_listQuery != q) {
        m_list = filter(store, q);
        m_listRevision = store.revision();
        m_listQuery = q.toString();
    }
    return m_list;
}

ClipRecords HistoryFilter::filter(const ClipStore& store, QStringView q)
{
    const ClipRecords& items = store.items();
    const bool anyPinned =
        std::any_of(items.cbegin(), items.cend(), [](const ClipItem& item) { return item.pinned; });
    // The common case costs nothing: the store's own list, shared.
    if (q.isEmpty() && !anyPinned)
        return items;

    std::vector<char> match(static_cast<size_t>(items.size()), 1);
    if (!q.isEmpty()) {
        const TextSearch search(q);
        const std::optional<QSet<QUuid>> found = store.matching(search);
        const auto holds = [&](const std::optional<QString>& text) {
            return text && search.foundIn(*text);
        };
        // A text entry's title is pieces of its text joined by " ⏎ ", and the
        // query has no blank at either end: the title can only match where
        // the text does, unless the query holds the ⏎.
        const bool titleOfTextMatters = q.contains(u'\u23CE');
        for (qsizetype i = 0; i < items.size(); ++i) {
            const ClipItem& item = items[i];
            const bool titleNeeded = item.kind != ClipKind::text || titleOfTextMatters;
            const bool textsHold = found
                                       ? found->contains(item.id)
                                       : holds(item.text) || holds(item.app) || holds(item.ocrText);
            match[size_t(i)] = textsHold || (titleNeeded && search.foundIn(item.title()));
        }
    }
    QList<ClipRecord> result;
    result.reserve(std::count(match.cbegin(), match.cend(), 1));
    for (const bool pinnedPass : {true, false}) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (match[size_t(i)] && items[i].pinned == pinnedPass)
                result.append(items.record(i));
        }
    }
    return ClipRecords(std::move(result));
}
