// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/HunspellSpellChecker.h"
#include "text/KeyboardLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The real dictionaries, as users get them.
class Hunspell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both languages are needed, as the tests go from one to the other. Skipping here keeps
        // the test bodies from running where a dictionary is absent.
        if (!HunspellSpellChecker::shared().has(u"en") ||
            !HunspellSpellChecker::shared().has(u"ru"))
            GTEST_SKIP() << "hunspell-en-us and hunspell-ru are not installed";
    }
};

// An empty result means that the text should stay as it was typed.
std::optional<QString> fix(const QString& text)
{
    return KeyboardLayout::suggestFix(text, HunspellSpellChecker::shared());
}

TEST_F(Hunspell, SuggestsTheRussianWord)
{
    // The keys g h b d t n carry п р и в е т on the Russian layout; the next line goes the other
    // way.
    EXPECT_EQ(fix(u"ghbdtn"_s), u"привет"_s);
    EXPECT_EQ(fix(u"руддщ цщкдв"_s), u"hello world"_s);
}

TEST_F(Hunspell, LeavesGoodTextAlone)
{
    EXPECT_FALSE(fix(u"hello"_s));
    EXPECT_FALSE(fix(u"привет"_s));
    EXPECT_FALSE(fix(u"Hello мир"_s));
}

} // namespace
