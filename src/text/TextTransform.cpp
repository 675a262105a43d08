// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextTransform.h"

#include "base/Graphemes.h"
#include "base/TextTrim.h"
#include "text/KeyboardLayout.h"

#include <QCoreApplication>
#include <QHash>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

// Wraps the view's own UTF-16 buffer instead of copying it, so the result must not outlive the
// characters behind `text`. The `false` tells ICU that no terminating zero follows, which a view
// cannot promise.
icu::UnicodeString alias(QStringView text)
{
    return icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

// Copies the characters out by explicit length, so the returned string stays valid once the ICU
// string, often a temporary, is gone.
QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Unicode default full case mapping, whatever the user's locale: "ß" upper-cases to "SS".
QString upper(QStringView text)
{
    // The alias is read-only: toUpper gives `copy` a buffer of its own before writing, so the
    // caller's text stays as it was.
    icu::UnicodeString copy = alias(text);
    return fromIcu(copy.toUpper(icu::Locale::getRoot()));
}

QString lower(QStringView text)
{
    icu::UnicodeString copy = alias(text);
    return fromIcu(copy.toLower(icu::Locale::getRoot()));
}

// Judges a whole user-perceived character by its first code point, so a letter followed by
// combining marks still counts. Going through UCS-4 joins surrogate pairs, and the empty check
// must come first because first() needs an element.
bool isLetter(QStringView character)
{
    return !character.isEmpty() &&
           u_hasBinaryProperty(character.toUcs4().first(), UCHAR_ALPHABETIC);
}

bool containsLetter(QStringView text)
{
    bool found = false;
    Graphemes::forEach(text, [&](QStringView c) { found = found || isLetter(c); });
    return found;
}

bool containsCyrillic(QStringView text)
{
    bool found = false;
    // The walk has no early exit; once `found` is true, the short circuit merely skips the test
    // for the remaining characters.
    Graphemes::forEach(text,
                       [&](QStringView c) { found = found || KeyboardLayout::isCyrillic(c); });
    return found;
}

// Lower-cases everything first, then raises the first letter after the start, a final mark or a
// line feed. Spaces and digits leave the flag set: "hELLO. 2 wORLDS" becomes "Hello. 2 Worlds". A
// mark needs no space after it, so "a.b" becomes "A.B".
QString sentence(QStringView text)
{
    const QString lowered = lower(text);
    QString out;
    out.reserve(lowered.size());
    bool capitaliseNext = true;
    Graphemes::forEach(lowered, [&](QStringView c) {
        if (capitaliseNext && isLetter(c)) {
            out += upper(c);
            capitaliseNext = false;
        } else {
            out += c;
        }
        if (c == u"." || c == u"!" || c == u"?" || c == u"\n")
            capitaliseNext = true;
    });
    return out;
}

// Collapses each run of white space to one space, written only when another character follows.
// Leading runs vanish because `out` is still empty, trailing ones because nothing comes after: "
// a \n b " becomes "a b".
QString oneLine(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (u_isUWhiteSpace(text[i].unicode())) {
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace)
            out += u' ';
        pendingSpace = false;
        out += text[i];
    }
    return out;
}

// Decides whether oneLine is offered. A lone tab, or a single space at either end, does not count,
// although oneLine would replace or drop it.
bool hasLineBreakOrDoubleSpace(QStringView text)
{
    return text.contains(u"  ") || std::any_of(text.begin(), text.end(), [](QChar c) {
               return TextTrim::isNewline(c.unicode());
           });
}

// Holds lower-case letters only; Translit::convert derives the capitals. An empty value means the
// letter is dropped, whereas a missing key means the character is kept.
const QHash<char16_t, QString>& translitMap()
{
    static const QHash<char16_t, QString> map = [] {
        const std::pair<char16_t, const char*> entries[] = {
            {u'а', "a"},  {u'б', "b"},  {u'в', "v"},    {u'г', "g"}, {u'д', "d"},  {u'е', "e"},
            {u'ё', "yo"}, {u'ж', "zh"}, {u'з', "z"},    {u'и', "i"}, {u'й', "y"},  {u'к', "k"},
            {u'л', "l"},  {u'м', "m"},  {u'н', "n"},    {u'о', "o"}, {u'п', "p"},  {u'р', "r"},
            {u'с', "s"},  {u'т', "t"},  {u'у', "u"},    {u'ф', "f"}, {u'х', "kh"}, {u'ц', "ts"},
            {u'ч', "ch"}, {u'ш', "sh"}, {u'щ', "shch"}, {u'ъ', ""},  {u'ы', "y"},  {u'ь', ""},
            {u'э', "e"},  {u'ю', "yu"}, {u'я', "ya"},
        };
        QHash<char16_t, QString> built;
        for (const auto& [letter, latin] : entries)
            built.insert(letter, QString::fromLatin1(latin));
        return built;
    }();
    return map;
}

} // namespace

namespace TextTransforms {

// A new transform has to be added here by hand, as well as to the switches in id, title, available
// and apply.
const QList<TextTransform>& allCases()
{
    static const QList<TextTransform> cases = {TextTransform::layout,   TextTransform::translit,
                                               TextTransform::upper,    TextTransform::lower,
                                               TextTransform::sentence, TextTransform::oneLine};
    return cases;
}

// Fixed, untranslated names, unlike those of title; a value outside the enumeration gives an empty
// string.
QString id(TextTransform transform)
{
    switch (transform) {
    case TextTransform::layout:
        return QStringLiteral("layout");
    case TextTransform::translit:
        return QStringLiteral("translit");
    case TextTransform::upper:
        return QStringLiteral("upper");
    case TextTransform::lower:
        return QStringLiteral("lower");
    case TextTransform::sentence:
        return QStringLiteral("sentence");
    case TextTransform::oneLine:
        return QStringLiteral("oneLine");
    }
    return {};
}

QString title(TextTransform transform)
{
    switch (transform) {
    case TextTransform::layout:
        //: a chip that retypes the text in the other keyboard layout
        return QCoreApplication::translate("TextTransform", "Fix Layout");
    case TextTransform::translit:
        return QCoreApplication::translate("TextTransform", "Translit");
    case TextTransform::upper:
        //: a chip that puts the text in upper case; written in upper case itself
        return QCoreApplication::translate("TextTransform", "UPPERCASE");
    case TextTransform::lower:
        //: a chip that puts the text in lower case; written in lower case itself
        return QCoreApplication::translate("TextTransform", "lowercase");
    case TextTransform::sentence:
        return QCoreApplication::translate("TextTransform", "Sentence case");
    case TextTransform::oneLine:
        return QCoreApplication::translate("TextTransform", "One Line");
    }
    return {};
}

bool available(TextTransform transform, QStringView text)
{
    switch (transform) {
    case TextTransform::layout:
        return containsCyrillic(text) || std::any_of(text.begin(), text.end(), [](QChar c) {
                   return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
               });
    case TextTransform::translit:
        return containsCyrillic(text);
    case TextTransform::upper:
    case TextTransform::lower:
    case TextTransform::sentence:
        // The letter test comes first to spare texts without letters a full conversion. The
        // comparison then hides a transform that would change nothing: "ABC" is not offered upper
        // case.
        return containsLetter(text) && apply(transform, text) != text;
    case TextTransform::oneLine:
        return hasLineBreakOrDoubleSpace(text);
    }
    return false;
}

QString apply(TextTransform transform, QStringView text)
{
    switch (transform) {
    case TextTransform::layout:
        return KeyboardLayout::flip(text);
    case TextTransform::translit:
        return Translit::convert(text);
    case TextTransform::upper:
        return upper(text);
    case TextTransform::lower:
        return lower(text);
    case TextTransform::sentence:
        return sentence(text);
    case TextTransform::oneLine:
        return oneLine(text);
    }
    return text.toString();
}

} // namespace TextTransforms

namespace Translit {

// Converts each character on its own, without looking at its neighbours: "Щука" gives "Shchuka",
// but "ЩУКА" gives "ShchUKA".
QString convert(QStringView text)
{
    const QHash<char16_t, QString>& map = translitMap();
    QString out;
    out.reserve(text.size() * 2);
    Graphemes::forEach(text, [&](QStringView c) {
        // Only a character of a single UTF-16 unit is looked up; longer ones, such as a letter
        // with a separate combining mark, pass through unchanged.
        const QString lowered = c.size() == 1 ? QString(c[0].toLower()) : c.toString();
        const auto it = lowered.size() == 1 ? map.constFind(lowered[0].unicode()) : map.cend();
        if (it == map.cend()) {
            out += c;
        } else if (lowered != c && !it->isEmpty()) {
            // Differing from its lower-case form marks a capital, and only the first Latin letter
            // is raised. The emptiness check above protects at(0): "Ъ" maps to an empty string and
            // falls to the last branch, which appends nothing.
            out += it->at(0).toUpper() + it->mid(1);
        } else {
            out += *it;
        }
    });
    return out;
}

} // namespace Translit
