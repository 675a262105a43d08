// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/KeyboardLayout.h"
#include "CaseName.h"
#include "platform/SpellChecker.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Knows a fixed word list per language and records what it was asked.
class ListSpellChecker final : public SpellChecker
{
public:
    // The question is logged with its original capitals, but looked up in lower case, so the word
    // lists must be lower case. Any language other than "en" uses the Russian list.
    bool isCorrect(QStringView word, QStringView language) const override
    {
        asked.append(language.toString() + u':' + word.toString());
        return (language == u"en" ? english : russian).contains(word.toString().toLower());
    }
    QSet<QString> english;
    QSet<QString> russian;
    // Mutable because isCorrect is const and still has to record the question.
    mutable QStringList asked;
};

TEST(KeyboardLayout, RowsAndMaps)
{
    EXPECT_EQ(KeyboardLayout::en().size(), 73);
    EXPECT_EQ(KeyboardLayout::ru().size(), 73);
    EXPECT_EQ(KeyboardLayout::enToRu().size(), 73);
    // The way back has 73 - 67 = 6 fewer entries. That fits the six marks . , ? ; : " which the
    // flip to English below leaves as they are.
    EXPECT_EQ(KeyboardLayout::ruToEn().size(), 67);
    EXPECT_EQ(KeyboardLayout::enToRu().value(u'&'), u'?');
    EXPECT_EQ(KeyboardLayout::enToRu().value(u'@'), u'"');
    EXPECT_EQ(KeyboardLayout::enToRu().value(u'`'), u'ё');
    EXPECT_FALSE(KeyboardLayout::ruToEn().contains(u','));
}

struct FlipCase
{
    const char* name;
    QString text;
    QString flipped;
};

class KeyboardFlip : public ::testing::TestWithParam<FlipCase>
{
};

TEST_P(KeyboardFlip, ConvertsKeyForKey)
{
    EXPECT_EQ(KeyboardLayout::flip(GetParam().text), GetParam().flipped);
}

// The direction follows the script with more letters, and a tie or no letters counts as English:
// in "aя" the a becomes ф and the я stays. Going to Russian, a comma is the key for б, so
// "ghbdtn," ends in a letter. A letter with a combining mark is left alone as one character.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardFlip,
    ::testing::Values(FlipCase{"EnglishToRussian", u"ghbdtn"_s, u"привет"_s},
                      FlipCase{"RussianToEnglish", u"руддщ"_s, u"hello"_s},
                      FlipCase{"Capital", u"Ghbdtn"_s, u"Привет"_s},
                      FlipCase{"PunctuationKeysToRussian", u"ghbdtn,"_s, u"приветб"_s},
                      FlipCase{"ShiftedDigitsToRussian", u"@#$^&?/"_s, u"\"№;:?,."_s},
                      FlipCase{"SharedPunctuationStaysInEnglish", u"привет.,?;:\""_s,
                               u"ghbdtn.,?;:\""_s},
                      FlipCase{"DigitsSpacesEmojiUnchanged", u"q 1 👍 ü"_s, u"й 1 👍 ü"_s},
                      FlipCase{"NoLettersFlipsAsEnglish", u"12345"_s, u"12345"_s},
                      FlipCase{"TieFlipsAsEnglish", u"aя"_s, u"фя"_s},
                      FlipCase{"CombiningMarkKeepsItsBase", u"e\u0301"_s, u"e\u0301"_s}),
    CaseName());

TEST(KeyboardLayout, CharacterClasses)
{
    EXPECT_TRUE(KeyboardLayout::isCyrillic(u"ж"));
    EXPECT_TRUE(KeyboardLayout::isCyrillic(u"ё"));
    EXPECT_FALSE(KeyboardLayout::isCyrillic(u"ж\u0301")); // the mark is outside the block
    EXPECT_TRUE(KeyboardLayout::isLatin(u"Q"));
    EXPECT_FALSE(KeyboardLayout::isLatin(u"1"));
    EXPECT_FALSE(KeyboardLayout::isLatin(u"é"));
    EXPECT_FALSE(KeyboardLayout::isLatin(u"\r\n"));
}

TEST(KeyboardLayout, MisspelledShareOfWords)
{
    ListSpellChecker checker;
    checker.english = {u"hello"_s, u"world"_s};
    // With no word worth checking, the share is 1.0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(KeyboardLayout::misspelled(u"a 1 b", u"en", checker), 1.0);
    // One of the two checked words is wrong, hence 0.5. The log below shows that single letters
    // and digits were never looked up, and that punctuation was stripped first.
    EXPECT_DOUBLE_EQ(KeyboardLayout::misspelled(u"Hello, wrld! x", u"en", checker), 0.5);
    EXPECT_EQ(checker.asked, (QStringList{u"en:Hello"_s, u"en:wrld"_s}));
}

TEST(KeyboardLayout, LongTextIsJudgedByItsFirst40Words)
{
    ListSpellChecker checker;
    checker.english = {u"hello"_s};
    // 40 wrong-layout words, then 60 good English ones that must not count.
    const QString text = u"ghbdtn "_s.repeated(40) + u"hello "_s.repeated(60);
    // Had all 100 words counted, the share would be 40 / 100 = 0.4.
    EXPECT_DOUBLE_EQ(KeyboardLayout::misspelled(text, u"en", checker), 1.0);
    EXPECT_EQ(checker.asked.size(), 40);
}

struct RejectCase
{
    const char* name;
    QString text;
};

class KeyboardSuggestRejects : public ::testing::TestWithParam<RejectCase>
{
};

// The Russian word is in the list, so a text that got as far as the dictionary would leave a trace
// in the log. The empty log proves that the text's form alone decided.
TEST_P(KeyboardSuggestRejects, WithoutAskingTheDictionary)
{
    ListSpellChecker checker;
    checker.russian = {u"привет"_s};
    EXPECT_FALSE(KeyboardLayout::suggestFix(GetParam().text, checker));
    EXPECT_TRUE(checker.asked.isEmpty());
}

// TooLong is 7 * 58 = 406 characters. "gh 12" is longer than "ab" but still has just two letters.
INSTANTIATE_TEST_SUITE_P(Cases, KeyboardSuggestRejects,
                         ::testing::Values(RejectCase{"TooShort", u"ab"_s},
                                           RejectCase{"TooLong", u"ghbdtn "_s.repeated(58)},
                                           RejectCase{"Address", u"ghbdtn://x"_s},
                                           RejectCase{"AbsolutePath", u"/ghbdtn"_s},
                                           RejectCase{"HomePath", u"~ghbdtn"_s},
                                           RejectCase{"Backslash", u"ghb\\dtn"_s},
                                           RejectCase{"AtWithoutSpace", u"ghbdtn@ghbdtn"_s},
                                           RejectCase{"MixedScripts", u"Hello мир"_s},
                                           RejectCase{"TwoLetters", u"gh 12"_s}),
                         CaseName());

TEST(KeyboardLayout, SuggestFixThresholds)
{
    ListSpellChecker checker;
    checker.russian = {u"привет"_s, u"мир"_s};
    checker.english = {u"hello"_s};
    // Both words are unknown in English and known in Russian once flipped. The outer spaces and
    // the line break are dropped from the suggestion.
    EXPECT_EQ(KeyboardLayout::suggestFix(u"  ghbdtn vbh\n"_s, checker), u"привет мир"_s);
    // A text already correct as typed gets no suggestion.
    EXPECT_FALSE(KeyboardLayout::suggestFix(u"hello"_s, checker));
    // "@" with a space goes on to the dictionaries.
    EXPECT_EQ(KeyboardLayout::suggestFix(u"ghbdtn @ vbh"_s, checker), u"привет \" мир"_s);
}

} // namespace
