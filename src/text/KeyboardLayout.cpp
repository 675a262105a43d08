// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/KeyboardLayout.h"

#include "base/Graphemes.h"
#include "platform/SpellChecker.h"

#include <unicode/uchar.h>

namespace {

// Turns text typed under one keyboard layout into what the same keys give under the other, and
// decides whether that is worth proposing. Two parallel strings of key characters are zipped into
// one lookup table per direction, and flip picks the table by counting letters of each script.
// suggestFix runs cheap filters on length, shape and script first, then has misspelled score the
// text in its own language and, only if that score is poor, the flipped text in the other. Nothing
// is kept between calls but the key strings and tables.
constexpr qsizetype maxWordsChecked = 40;
constexpr qsizetype minFixLength = 3;
constexpr qsizetype maxFixLength = 400;

// Pairs the characters by position, so `to` must be at least as long as `from`. A character found
// in `skip` gets no entry, and flip copies a character without an entry unchanged.
QHash<char16_t, char16_t> buildMap(const QString& from, const QString& to, const QString& skip)
{
    QHash<char16_t, char16_t> map;
    for (qsizetype i = 0; i < from.size(); ++i) {
        if (!skip.contains(from[i]))
            map.insert(from[i].unicode(), to[i].unicode());
    }
    return map;
}

// Unicode Alphabetic property of the first scalar: a letter of any script.
bool isLetter(QStringView character)
{
    return !character.isEmpty() &&
           u_hasBinaryProperty(character.toUcs4().first(), UCHAR_ALPHABETIC);
}

// General categories L and M, the letters of the word splitter.
bool isWordScalar(char32_t c)
{
    // Marks count as well as letters, so "й" written as "и" plus a combining breve does not split
    // a word. An apostrophe does: "don't" gives "don" and "t".
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

} // namespace

namespace KeyboardLayout {

const QString& en()
{
    static const QString row = QStringLiteral(
        "`qwertyuiop[]asdfghjkl;'zxcvbnm,./~QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?@#$^&");
    return row;
}

const QString& ru()
{
    static const QString row = QString::fromUtf8(
        "ёйцукенгшщзхъфывапролджэячсмитьбю.ЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,\"№;:?");
    return row;
}

const QHash<char16_t, char16_t>& enToRu()
{
    static const QHash<char16_t, char16_t> map = buildMap(en(), ru(), {});
    return map;
}

const QHash<char16_t, char16_t>& ruToEn()
{
    // Characters on keys of both rows stay as they are when going to English.
    static const QHash<char16_t, char16_t> map = buildMap(ru(), en(), en());
    return map;
}

bool isCyrillic(QStringView character)
{
    if (character.isEmpty())
        return false;
    // Each unit must be in the block, so a Cyrillic letter followed by U+0301 is not counted as
    // Cyrillic.
    for (const QChar c : character) {
        if (c.unicode() < 0x0400 || c.unicode() > 0x04FF)
            return false;
    }
    return true;
}

bool isLatin(QStringView character)
{
    if (character.size() != 1)
        return false;
    const char16_t c = character[0].unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QString flip(QStringView text)
{
    qsizetype cyrillic = 0;
    qsizetype latin = 0;
    Graphemes::forEach(text, [&](QStringView c) {
        cyrillic += isCyrillic(c) ? 1 : 0;
        latin += isLatin(c) ? 1 : 0;
    });
    // With equal counts, even 0 and 0, the text goes to Russian: "[]" becomes "хъ".
    const QHash<char16_t, char16_t>& map = latin < cyrillic ? ruToEn() : enToRu();
    QString out;
    out.reserve(text.size());
    Graphemes::forEach(text, [&](QStringView c) {
        // Map keys are single characters of one unit; "е" with a combining mark is not "е".
        if (c.size() == 1) {
            if (const auto it = map.constFind(c[0].unicode()); it != map.cend()) {
                out += QChar(*it);
                return;
            }
        }
        out += c;
    });
    return out;
}

double misspelled(QStringView text, QStringView language, const SpellChecker& checker)
{
    QList<QStringView> words;
    qsizetype start = 0;
    const auto endWord = [&](qsizetype end) {
        const QStringView piece = text.sliced(start, end - start);
        // One-character pieces say nothing about the layout and are left out of the share.
        if (piece.size() >= 2 && Graphemes::count(piece) >= 2)
            words.append(piece);
    };
    for (qsizetype i = 0; i < text.size() && words.size() < maxWordsChecked;) {
        const char32_t c = text[i].isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text[i], text[i + 1])
                               : text[i].unicode();
        const qsizetype width = c > 0xFFFF ? 2 : 1;
        if (!isWordScalar(c)) {
            endWord(i);
            start = i + width;
        }
        i += width;
    }
    // The last word has no separator after it to close it, so it is added here unless the limit is
    // already reached.
    if (words.size() < maxWordsChecked && start < text.size())
        endWord(text.size());
    // In suggestFix this makes a flipped text without words score 1.0, too high to be suggested.
    if (words.isEmpty())
        return 1.0;
    const qsizetype checked = std::min(words.size(), maxWordsChecked);
    qsizetype wrong = 0;
    for (qsizetype i = 0; i < checked; ++i)
        wrong += checker.isCorrect(words[i], language) ? 0 : 1;
    return double(wrong) / double(checked);
}

std::optional<QString> suggestFix(QStringView text, const SpellChecker& checker)
{
    const QStringView t = text.trimmed();
    if (!Graphemes::longerThan(t, minFixLength - 1) || Graphemes::longerThan(t, maxFixLength))
        return std::nullopt;
    // Links and file paths are Latin by nature, not by a wrong layout.
    if (t.contains(u"://") || t.startsWith(u'/') || t.startsWith(u'~') || t.contains(u'\\'))
        return std::nullopt;
    if (t.contains(u'@') && !t.contains(u' '))
        return std::nullopt;

    qsizetype letters = 0;
    bool allLatin = true;
    bool allCyrillic = true;
    Graphemes::forEach(t, [&](QStringView c) {
        if (!isLetter(c))
            return;
        ++letters;
        allLatin = allLatin && isLatin(c);
        allCyrillic = allCyrillic && isCyrillic(c);
    });
    // With no letters both flags are still true, so the count must be tested too. Mixed scripts,
    // or a letter such as "é" that is in neither set, end the search here.
    if (letters < 3 || (!allLatin && !allCyrillic))
        return std::nullopt;
    const QStringView source = allLatin ? u"en" : u"ru";
    const QStringView target = allLatin ? u"ru" : u"en";

    // Only a text that reads badly in its own script is tried in the other:
    // the other language's dictionary is not needed otherwise.
    const double before = misspelled(t, source, checker);
    // One wrong word of two (0.5) goes on; one of three (0.33) stops.
    if (before < 0.5)
        return std::nullopt;
    const QString flipped = flip(t);
    const double after = misspelled(flipped, target, checker);
    // One rejected word of three (0.333) still passes, two of five (0.4) do not. "ghbdtn" flips to
    // "привет" and is returned if the checker accepts that word.
    if (after <= 0.34 && before > after)
        return flipped;
    return std::nullopt;
}

} // namespace KeyboardLayout
