// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Graphemes.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pins down that text is counted, cut and walked by grapheme cluster rather than by UTF-16 code
// unit. Counting, cutting a prefix and visiting each cluster have to agree on where one character
// ends, and plain one-unit text must come out the same as text with joined sequences.
TEST(Graphemes, CountsUserPerceivedCharacters)
{
    EXPECT_EQ(Graphemes::count(u""), 0);
    EXPECT_EQ(Graphemes::count(u"abc"), 3);
    // A family emoji (7 code units with joiners), e + combining acute, CR LF.
    EXPECT_EQ(Graphemes::count(u"👨‍👩‍👧x"), 2);
    EXPECT_EQ(Graphemes::count(u"e\u0301"), 1);
    EXPECT_EQ(Graphemes::count(u"\r\n"), 1);
}

TEST(Graphemes, PrefixNeverSplitsACluster)
{
    EXPECT_EQ(Graphemes::prefix(u"abcdef"_s, 3), u"abc");
    EXPECT_EQ(Graphemes::prefix(u"ab"_s, 5), u"ab");
    // Each thumb with its skin tone is four code units, so a prefix of 2 characters keeps eight
    // units here.
    EXPECT_EQ(Graphemes::prefix(u"👍🏽👍🏽👍🏽"_s, 2), u"👍🏽👍🏽");
    EXPECT_EQ(Graphemes::prefix(u"e\u0301e\u0301e\u0301"_s, 2), u"e\u0301e\u0301");
    EXPECT_EQ(Graphemes::prefix(u"abc"_s, 0), u"");
}

} // namespace

namespace {

// Copies each visited view into a string of its own, so the pieces can be compared after the walk.
QStringList clusters(QStringView text)
{
    QStringList out;
    Graphemes::forEach(text, [&](QStringView c) { out.append(c.toString()); });
    return out;
}

TEST(Graphemes, ForEachVisitsWholeCharactersOnBothPaths)
{
    EXPECT_EQ(clusters(u"ab я"), (QStringList{u"a"_s, u"b"_s, u" "_s, u"я"_s}));
    EXPECT_TRUE(Graphemes::unitsAreCharacters(u"Привет, world!\n"));
    EXPECT_FALSE(Graphemes::unitsAreCharacters(u"e\u0301"));
    EXPECT_EQ(clusters(u"e\u0301x\r\n👍🏽"),
              (QStringList{u"e\u0301"_s, u"x"_s, u"\r\n"_s, u"👍🏽"_s}));
}

} // namespace
