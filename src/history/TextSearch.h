// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

// Case-insensitive, accent-sensitive substring search in every script, by
// Unicode full case folding ("STRASSE" finds "straße", "cafe" does not find
// "café").
class TextSearch
{
public:
    explicit TextSearch(QStringView query);
    bool foundIn(QStringView text) const;
    // The same answer for a text already folded by fold(): no folding per search.
    bool foundInFolded(QStringView folded) const;

    // The query under full case folding.
    const QString& folded() const { return m_folded; }

    // Full case folding; an already folded text comes back shared, not copied.
    static QString fold(const QString& text);

private:
    bool m_simpleQuery;
    QString m_simpleFolded;
    std::vector<char16_t> m_firstVariants;
    QString m_folded;
};
