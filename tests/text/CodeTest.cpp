// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Code.h"
#include "CaseName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how text is recognised as code and how it is split into coloured spans. Detection is a
// table of yes or no answers around its limits. Highlighting is tested through roleAt, which finds
// the span covering a position, and through direct checks that the spans join up and that text is
// cut at 12,000 characters. The backtracking cases cover the fallback in which the whole text
// becomes one plain span.
struct DetectCase
{
    const char* name;
    QString text;
    bool code;
};

class CodeDetect : public ::testing::TestWithParam<DetectCase>
{
};

TEST_P(CodeDetect, Decides)
{
    EXPECT_EQ(Code::looksLikeCode(GetParam().text), GetParam().code);
}

// The command limit lies between 299 and 300 characters: "git " plus 295 letters or emoji makes
// 299 and passes, while 296 emoji make 300 and fail. In UTF-16 units the 295 emoji alone would be
// 590. Without a marker such as const, two lines ending in a semicolon are too few and three are
// enough; with one, a single ending will do.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeDetect,
    ::testing::Values(DetectCase{"ShellCommand", u"git status"_s, true},
                      DetectCase{"LongestCommand", u"git "_s + QString(295, u'x'), true},
                      DetectCase{"CommandTooLong", u"git status"_s + QString(300, u'x'), false},
                      // Counted in characters as seen, not in UTF-16 units.
                      DetectCase{"LongestEmojiCommand", u"git "_s + u"😀"_s.repeated(295), true},
                      DetectCase{"EmojiCommandTooLong", u"git "_s + u"😀"_s.repeated(296), false},
                      DetectCase{"PythonThree", u"python3 -m http.server"_s, true},
                      DetectCase{"OneLineStatement", u"let x = 1;"_s, false},
                      DetectCase{"Prose", u"Hello there"_s, false},
                      DetectCase{"TwoEndingsNoMarker", u"int a = 1;\nint b = 2;"_s, false},
                      DetectCase{"ThreeEndingsNoMarker", u"int a = 1;\nint b = 2;\nint c = 3;"_s,
                                 true},
                      DetectCase{"MarkerAndOneEnding", u"const a = 1;\nb()"_s, true},
                      DetectCase{"PythonDefinition", u"def f():\n    return 1"_s, true},
                      DetectCase{"MarkerWithoutEnding", u"import os\nprint(os)"_s, false},
                      DetectCase{"CrLfLines", u"int a = 1;\r\nint b = 2;\r\nint c = 3;"_s, true}),
    CaseName());

// Spans are half-open, so a position equal to start + length belongs to the next one. A position
// in no span fails the test even where plain is expected, and the returned plain merely lets the
// loop in the caller go on.
Code::Role roleAt(const Code::Highlighted& h, qsizetype position)
{
    for (const Code::Span& span : h.spans) {
        if (position >= span.start && position < span.start + span.length)
            return span.role;
    }
    ADD_FAILURE() << "no span at " << position;
    return Code::Role::plain;
}

struct RoleCase
{
    const char* name;
    QString text;
    QString fragment; // its first character is checked
    Code::Role role;
};

class CodeHighlight : public ::testing::TestWithParam<RoleCase>
{
};

TEST_P(CodeHighlight, ColoursTheFragment)
{
    const RoleCase& c = GetParam();
    const Code::Highlighted h = Code::highlight(c.text);
    // The first occurrence is used, so a fragment must not also appear earlier in the text. The
    // assertion stops the test before a -1 could serve as a position.
    const qsizetype at = c.text.indexOf(c.fragment);
    ASSERT_GE(at, 0);
    for (qsizetype i = at; i < at + c.fragment.size(); ++i)
        EXPECT_EQ(roleAt(h, i), c.role) << "at " << i;
}

using Code::Role;
// Two slashes start a comment even in the middle of a word, as the link shows. A hash does so at
// the start of a line, but not after a letter or as part of a shebang.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeHighlight,
    ::testing::Values(
        RoleCase{"Keyword", u"return x"_s, u"return"_s, Role::keyword},
        RoleCase{"KeywordInsideWordIsPlain", u"returned x"_s, u"returned"_s, Role::plain},
        RoleCase{"Integer", u"x = 42"_s, u"42"_s, Role::number},
        RoleCase{"Decimal", u"x = 3.14"_s, u"3.14"_s, Role::number},
        RoleCase{"KeywordInString", u"s = \"if else\""_s, u"\"if else\""_s, Role::string},
        RoleCase{"EscapedQuote", uR"(s = 'a\'b')"_s, uR"('a\'b')"_s, Role::string},
        RoleCase{"BackQuotesSpanLines", u"`a\nb`"_s, u"`a\nb`"_s, Role::string},
        RoleCase{"StringInComment", u"// say \"hi\""_s, u"// say \"hi\""_s, Role::comment},
        RoleCase{"HashCommentAtLineStart", u"x\n# note"_s, u"# note"_s, Role::comment},
        RoleCase{"HashAfterLetterIsNotComment", u"a#b"_s, u"#b"_s, Role::plain},
        RoleCase{"ShebangIsNotComment", u"#!/bin/sh"_s, u"#!"_s, Role::plain},
        RoleCase{"SlashesInLinkAreComment", u"see https://example.com"_s, u"//example.com"_s,
                 Role::comment},
        RoleCase{"BlockComment", u"a /* x\ny */ b"_s, u"/* x\ny */"_s, Role::comment}),
    CaseName());

TEST(Code, HighlightCoversTheCutTextWithoutGaps)
{
    // The line has 33 characters, so 500 of them make 16,500 and the cut at 12,000 falls inside a
    // line.
    const QString source = u"int main() { return 0; } // done\n"_s.repeated(500);
    const Code::Highlighted h = Code::highlight(source);
    EXPECT_EQ(h.text.size(), 12000);
    qsizetype next = 0;
    for (const Code::Span& span : h.spans) {
        // Each span must begin exactly where the last one ended, which rules out gaps and overlaps
        // alike.
        EXPECT_EQ(span.start, next);
        next = span.start + span.length;
    }
    EXPECT_EQ(next, h.text.size());
}

struct BacktrackingCase
{
    const char* name;
    QString piece; // repeated to 12,000 characters
    QString end;
};

class CodeHighlightBacktracking : public ::testing::TestWithParam<BacktrackingCase>
{
};

// Each of these makes a quoted expression look to the end of the text from
// every start: the highlighting gives up and shows the text plain, numbers
// included.
TEST_P(CodeHighlightBacktracking, IsShownPlain)
{
    // The piece's length has to divide 12,000 for the text to come out full. For " #1" that is
    // 4,000 repeats, cut to 11,999 characters to leave room for the brace. At exactly 12,000
    // nothing is cut, so the text must come back unchanged.
    const QString text = GetParam()
                             .piece.repeated(12000 / GetParam().piece.size())
                             .left(12000 - GetParam().end.size()) +
                         GetParam().end;
    const Code::Highlighted h = Code::highlight(text);
    EXPECT_EQ(h.text, text);
    ASSERT_EQ(h.spans.size(), 1);
    EXPECT_EQ(h.spans.first(), (Code::Span{0, text.size(), Code::Role::plain}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeHighlightBacktracking,
    ::testing::Values(BacktrackingCase{"UnclosedComments", u"/*1\n"_s, QString()},
                      BacktrackingCase{"ShellGlobs", u"a/*1 "_s, QString()},
                      BacktrackingCase{"HashesBeforeABrace", u" #1"_s, u"{"_s}),
    CaseName());

TEST(Code, OneUnclosedCommentIsStillHighlighted)
{
    const QString text = u"int a = 1; /* "_s + QString(11000, u'x');
    const Code::Highlighted h = Code::highlight(text);
    EXPECT_EQ(roleAt(h, 0), Code::Role::plain);
    // Position 8 is the digit 1. Its number role proves that highlighting ran, which the plain
    // role at 0 could not.
    EXPECT_EQ(roleAt(h, 8), Code::Role::number);
}

TEST(Code, Colours)
{
    EXPECT_EQ(Code::colorOf(Role::plain), (Code::Rgba{1, 1, 1, 0.88}));
    EXPECT_EQ(Code::colorOf(Role::keyword), (Code::Rgba{1.0, 0.48, 0.70, 1}));
}

} // namespace
