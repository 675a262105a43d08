// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipRecords.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class ClipStore;

// The history as the open panel lists it: filtered by a query, pinned
// entries first. Each text is folded once and its folding kept while an
// entry holds the text; the list is kept until the query or the history
// changes, so moving the selection costs nothing.
class HistoryFilter
{
public:
    ClipRecords visible(const ClipStore& store, const QString& query);
    // Titles of pictures and files follow the interface language.
    void forgetList() { m_listRevision.reset(); }

private:
    struct FoldedTexts
    {
        QString text;
        QString app;
        QString ocrText;
    };
    struct Folding
    {
        QString source; // holds the buffer its key points at
        QString folded;
    };

    ClipRecords filter(const ClipStore& store, QStringView query);
    void foldNewTexts(const ClipRecords& items);

    std::optional<quint64> m_listRevision;
    QString m_listQuery;
    ClipRecords m_list;
    std::optional<quint64> m_foldedRevision;
    std::vector<FoldedTexts> m_folded; // beside the store's entries
    QHash<const QChar*, Folding> m_foldings;
};
