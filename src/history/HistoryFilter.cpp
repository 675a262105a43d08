// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryFilter.h"

#include "base/TextTrim.h"
#include "history/ClipStore.h"
#include "history/TextSearch.h"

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
        if (m_foldedRevision != store.revision()) {
            foldNewTexts(items);
            m_foldedRevision = store.revision();
        }
        const TextSearch search(q);
        // A text entry's title is pieces of its text joined by " ⏎ ", and the
        // query has no blank at either end: the title can only match where
        // the text does, unless the query holds the ⏎.
        const bool titleOfTextMatters = q.contains(u'\u23CE');
        for (qsizetype i = 0; i < items.size(); ++i) {
            const ClipItem& item = items[i];
            const FoldedTexts& folded = m_folded[size_t(i)];
            const bool titleNeeded = item.kind != ClipKind::text || titleOfTextMatters;
            match[size_t(i)] = search.foundInFolded(folded.text) ||
                               search.foundInFolded(folded.app) ||
                               search.foundInFolded(folded.ocrText) ||
                               (titleNeeded && search.foundIn(item.title()));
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

void HistoryFilter::foldNewTexts(const ClipRecords& items)
{
    // Keyed by the text's buffer: an entry that moved, was pinned or got its
    // recognised text shares its other texts with its former self.
    QHash<const QChar*, Folding> kept;
    kept.reserve(m_foldings.size());
    const auto folding = [&](const std::optional<QString>& text) -> QString {
        if (!text || text->isEmpty())
            return {};
        const QChar* key = text->constData();
        if (const auto found = kept.constFind(key); found != kept.cend())
            return found->folded;
        Folding made;
        const auto old = m_foldings.constFind(key);
        if (old != m_foldings.cend() && old->source.size() == text->size())
            made = *old;
        else
            made = {*text, TextSearch::fold(*text)};
        kept.insert(key, made);
        return made.folded;
    };
    std::vector<FoldedTexts> folded;
    folded.reserve(size_t(items.size()));
    for (const ClipItem& item : items)
        folded.push_back({folding(item.text), folding(item.app), folding(item.ocrText)});
    m_foldings = std::move(kept);
    m_folded = std::move(folded);
}
