// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/TextSearch.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <memory>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/ustring.h>

namespace {

// Folds into a buffer that lives for the thread, so searching allocates
// nothing once it has grown to the longest text.
QStringView foldInto(QStringView text, std::vector<UChar>& buffer)
{
    if (text.isEmpty())
        return {};
    // Full folding grows a text by at most three units per unit.
    buffer.resize(static_cast<size_t>(text.size()) * 3 + 1);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strFoldCase(buffer.data(), int32_t(buffer.size()),
                                         reinterpret_cast<const UChar*>(text.utf16()),
                                         int32_t(text.size()), U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return text;
    return QStringView(buffer.data(), length);
}

// The code units for which Qt's simple per-character folding is not the
// full folding: characters that fold to several ("ß" to "ss"), and the
// halves of surrogate pairs, which Qt folds as pairs anyway but we keep
// on the exact path.
const std::bitset<0x10000>& unitsNeedingFullFolding()
{
    static const auto table = [] {
        auto bits = std::make_unique<std::bitset<0x10000>>();
        for (char32_t c = 0x80; c < 0x10000; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) {
                bits->set(c);
                continue;
            }
            const UChar unit = UChar(c);
            UChar folded[4];
            UErrorCode status = U_ZERO_ERROR;
            const int32_t length = u_strFoldCase(folded, 4, &unit, 1, U_FOLD_CASE_DEFAULT, &status);
            if (U_FAILURE(status) || length != 1 || QChar(folded[0]) != QChar(unit).toCaseFolded())
                bits->set(c);
        }
        return bits;
    }();
    return *table;
}

bool simpleFoldingIsExact(QStringView text)
{
    const auto& special = unitsNeedingFullFolding();
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && special.test(c.unicode()))
            return false;
    }
    return true;
}

// Per-character folding, with the Latin and Russian alphabets inline.
char16_t simpleFold(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    if (c >= 0x0410 && c <= 0x042F)
        return char16_t(c + 0x20);
    if (c >= 0x0430 && c <= 0x045F)
        return c;
    if (c >= 0x0400 && c <= 0x040F)
        return char16_t(c + 0x50);
    return char16_t(QChar::toCaseFolded(char32_t(c)));
}

enum class Found
{
    yes,
    no,
    unsure
};

// Substring search over per-character folding; `folded` is already folded.
// A match is a match under full folding too; a miss is certain only when
// no character of the text folds to several.
Found searchFolded(QStringView text, QStringView folded, const std::vector<char16_t>& firsts)
{
    const auto& special = unitsNeedingFullFolding();
    bool sawSpecial = false;
    const qsizetype last = text.size() - folded.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The Russian alphabet is never special; skip the table for it.
        if (c >= 0x80 && (c < 0x0400 || c > 0x045F) && special.test(c))
            sawSpecial = true;
        if (i > last || std::find(firsts.cbegin(), firsts.cend(), c) == firsts.cend())
            continue;
        qsizetype k = 1;
        while (k < folded.size() && simpleFold(text[i + k].unicode()) == folded[k].unicode())
            ++k;
        if (k == folded.size())
            return Found::yes;
    }
    return sawSpecial ? Found::unsure : Found::no;
}

// Eight code units side by side, compared in one instruction where the
// processor has vector registers.
using Units = unsigned short __attribute__((vector_size(16)));
constexpr qsizetype unitsPerVector = 8;

// Whether `needle` occurs in `haystack`, unit for unit. Candidates are the
// places where the needle's first two units both match, tested eight places
// at a time; the scan runs at memory speed on long texts.
bool containsUnits(QStringView haystack, QStringView needle)
{
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    if (n > haystack.size())
        return false;
    if (n == 1)
        return haystack.contains(needle.front());
    const char16_t* h = haystack.utf16();
    const char16_t* rest = needle.utf16() + 2;
    const qsizetype restBytes = (n - 2) * qsizetype(sizeof(char16_t));
    const auto first = static_cast<unsigned short>(needle[0].unicode());
    const auto second = static_cast<unsigned short>(needle[1].unicode());
    const qsizetype starts = haystack.size() - n + 1;
    qsizetype i = 0;
    // Loads units i .. i + 8 and so stays within the text.
    for (; i + unitsPerVector <= starts; i += unitsPerVector) {
        Units at, next;
        std::memcpy(&at, h + i, sizeof at);
        std::memcpy(&next, h + i + 1, sizeof next);
        const Units hits = (at == first) & (next == second);
        quint64 halves[2];
        std::memcpy(halves, &hits, sizeof halves);
        if (!(halves[0] | halves[1]))
            continue;
        for (qsizetype k = 0; k < unitsPerVector; ++k) {
            if (hits[k] && std::memcmp(h + i + k + 2, rest, size_t(restBytes)) == 0)
                return true;
        }
    }
    for (; i < starts; ++i) {
        if (h[i] == first && h[i + 1] == second &&
            std::memcmp(h + i + 2, rest, size_t(restBytes)) == 0)
            return true;
    }
    return false;
}

} // namespace

QString TextSearch::fold(const QString& text)
{
    std::vector<UChar> buffer;
    const QStringView folded = foldInto(text, buffer);
    if (folded == QStringView(text))
        return text;
    return folded.toString();
}

TextSearch::TextSearch(QStringView query) : m_simpleQuery(simpleFoldingIsExact(query))
{
    m_simpleFolded.reserve(query.size());
    for (const QChar c : query)
        m_simpleFolded.append(QChar(simpleFold(c.unicode())));
    // Every unit that folds to the query's first character, so the scan can
    // compare plain units until a candidate turns up.
    if (!m_simpleFolded.isEmpty()) {
        icu::UnicodeSet variants(UChar32(m_simpleFolded[0].unicode()),
                                 UChar32(m_simpleFolded[0].unicode()));
        variants.closeOver(USET_CASE_INSENSITIVE);
        for (int32_t i = 0; i < variants.size(); ++i) {
            const UChar32 c = variants.charAt(i);
            if (c < 0x10000 && simpleFold(char16_t(c)) == m_simpleFolded[0].unicode())
                m_firstVariants.push_back(char16_t(c));
        }
    }
    std::vector<UChar> buffer;
    m_folded = foldInto(query, buffer).toString();
}

bool TextSearch::foundIn(QStringView text) const
{
    if (m_folded.isEmpty())
        return true;
    // Folding character by character needs no buffer and gives the answer
    // of full folding unless a character folds to several.
    if (m_simpleQuery) {
        const Found found = searchFolded(text, m_simpleFolded, m_firstVariants);
        if (found != Found::unsure)
            return found == Found::yes;
    }
    thread_local std::vector<UChar> buffer;
    return containsUnits(foldInto(text, buffer), m_folded);
}

bool TextSearch::foundInFolded(QStringView folded) const
{
    return containsUnits(folded, m_folded);
}
