// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Smart.h"
#include "CaseName.h"
#include "text/JsonFormat.h"
#include "text/Tracking.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how a clip's text is sorted into one kind, such as colour, link, email, sum, JSON or
// code, and what is extracted from it. The detection table compares the complete result, so a case
// fails on a wrong payload as well as on a wrong kind. Further tables call JsonFormat::reformat
// and Tracking::clean directly, to cover inputs that are awkward to reach through detection. In
// all three tables an empty optional is a real expectation: nothing recognised, JSON refused, or
// nothing to remove.
struct DetectCase
{
    const char* name;
    QString text;
    std::optional<Smart> smart;
};

class SmartDetect : public ::testing::TestWithParam<DetectCase>
{
};

TEST_P(SmartDetect, FirstKindThatClaimsTheText)
{
    // Optional equality covers both outcomes: two empty values match, and two filled ones are
    // compared by kind and then by content.
    EXPECT_EQ(Smart::detect(GetParam().text), GetParam().smart) << GetParam().text.toStdString();
}

const auto none = std::optional<Smart>();
// Builds the expected link value. Leaving out clean stands for a link with nothing to strip, which
// differs from a cleaned link that happens to equal the original.
Smart url(const char* link, std::optional<const char*> clean = std::nullopt)
{
    return Smart{SmartUrl{QUrl(QString::fromUtf8(link)),
                          clean ? std::optional(QUrl(QString::fromUtf8(*clean))) : std::nullopt}};
}

// White space around the text is ignored, as the email case shows, but a space inside a link
// disqualifies it. Text that one kind turns down may still be claimed by a later one: the braces
// with int a = 1; fail as JSON and end up as code. Six plain digits are claimed by nothing,
// neither as a colour nor as a sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmartDetect,
    ::testing::Values(
        DetectCase{"WhiteSpace", u" \n\t "_s, none},
        DetectCase{"HexColour", u"#ff8800"_s, Smart{SmartColor{1, 136.0 / 255, 0, 1}}},
        DetectCase{"BareHexColour", u"ff8800"_s, Smart{SmartColor{1, 136.0 / 255, 0, 1}}},
        DetectCase{"SixDigitsAreNothing", u"123456"_s, none},
        DetectCase{"Email", u"  ann.lee+x@mail.example.org \n"_s,
                   Smart{SmartEmail{u"ann.lee+x@mail.example.org"_s}}},
        DetectCase{"Link", u"https://example.com/a?id=7"_s, url("https://example.com/a?id=7")},
        DetectCase{"LinkWithTracking", u"https://example.com/a?utm_source=x&id=7"_s,
                   url("https://example.com/a?utm_source=x&id=7", "https://example.com/a?id=7")},
        DetectCase{"LinkWithSpaceIsNoLink", u"https://example.com/a b"_s, none},
        DetectCase{"FtpIsNoLink", u"ftp://example.com/file"_s, none},
        DetectCase{"Math", u"2+2"_s, Smart{SmartMath{u"4"_s}}},
        DetectCase{"MathWithEquals", u"2+2="_s, Smart{SmartMath{u"4"_s}}},
        DetectCase{"JsonArray", u"[1,2]"_s, Smart{SmartJson{u"[\n  1,\n  2\n]"_s, u"[1,2]"_s}}},
        DetectCase{"BrokenJsonGoesOnToCode", u"{\n  int a = 1;\n  int b = 2;\n}"_s,
                   Smart{SmartCode{}}},
        DetectCase{"ShellCommand", u"git status"_s, Smart{SmartCode{}}},
        DetectCase{"MultiLineColourIsNothing", u"#fff\n#000"_s, none}),
    CaseName());

TEST(SmartDetect, JsonKeepsEveryValueExactly)
{
    // The first number is above the signed 64-bit maximum of about 9.22e18 and would lose digits
    // as a double, so it passes only if numbers are carried as text. The input has no spare white
    // space, which lets it double as the expected compact form.
    const QString text =
        uR"({"b":12345678901234567890,"a":{"url":"https://x.org/p","s":"é\"\\"},"c":1.50e3})"_s;
    const auto smart = Smart::detect(text);
    ASSERT_TRUE(smart);
    // get_if gives null when another kind claimed the text, and the assertion below then stops the
    // test before the pointer is used.
    const auto* json = std::get_if<SmartJson>(&smart->value);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->compact, text);
    // The pretty form sorts members by name, so "a" moves ahead of "b", although the compact form
    // above keeps them as written.
    EXPECT_LT(json->pretty.indexOf(u"\"a\""), json->pretty.indexOf(u"\"b\""));
    EXPECT_TRUE(json->pretty.contains(u"12345678901234567890"));
    // Keeps the spelling of the number; going through a double would turn it into 1500.
    EXPECT_TRUE(json->pretty.contains(u"1.50e3"));
    EXPECT_TRUE(json->pretty.contains(u"https://x.org/p"));
}

// Byte strings, so that a NUL can stand inside.
struct JsonCase
{
    const char* name;
    QByteArray input;
    std::optional<JsonFormat::Forms> forms;
};

class JsonReformat : public ::testing::TestWithParam<JsonCase>
{
};

TEST_P(JsonReformat, GivesBothFormsOrNothing)
{
    const auto forms = JsonFormat::reformat(GetParam().input);
    // A refusal on both sides ends the case at the return below; past that point both optionals
    // hold a value.
    ASSERT_EQ(forms.has_value(), GetParam().forms.has_value());
    if (!forms)
        return;
    EXPECT_EQ(forms->pretty, GetParam().forms->pretty);
    EXPECT_EQ(forms->compact, GetParam().forms->compact);
}

// These arguments are read up to their first NUL, which is enough for expected output. Inputs that
// contain a NUL need the length spelled out in the table.
JsonFormat::Forms forms(const char* pretty, const char* compact)
{
    return {QByteArray(pretty), QByteArray(compact)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReformat,
    ::testing::Values(
        JsonCase{"NulAfterArray", QByteArray("[1]\0,2]", 7), std::nullopt},
        JsonCase{"NulAfterObject", QByteArray("{\"a\":1}\0garbage", 16), std::nullopt},
        JsonCase{"NulInString", QByteArray("[\"a\0b\"]", 7), std::nullopt},
        JsonCase{"TrailingWhiteSpace", "[1] \n", forms("[\n  1\n]", "[1]")},
        JsonCase{"EmptyArray", "[ ]", forms("[]", "[]")},
        JsonCase{"EmptyObject", "{}", forms("{}", "{}")},
        JsonCase{"NumberAlone", "1", std::nullopt}, JsonCase{"StringAlone", "\"s\"", std::nullopt},
        JsonCase{"TwoDocuments", "[1][2]", std::nullopt},
        JsonCase{"NestedMembersSorted",
                 R"({"b":[1,{"d":2,"c":[]}], "a":{},"e":{"y":[true,null],"x":"v"}})",
                 forms("{\n  \"a\": {},\n  \"b\": [\n    1,\n    {\n      \"c\": [],\n      "
                       "\"d\": 2\n    }\n  ],\n  \"e\": {\n    \"x\": \"v\",\n    \"y\": [\n "
                       "     true,\n      null\n    ]\n  }\n}",
                       R"({"b":[1,{"d":2,"c":[]}],"a":{},"e":{"y":[true,null],"x":"v"}})")},
        JsonCase{"EscapedKeysSortByTheirCharacters", R"({"\u0042":1,"A":2,"\n":3})",
                 forms("{\n  \"\\n\": 3,\n  \"A\": 2,\n  \"B\": 1\n}", R"({"B":1,"A":2,"\n":3})")},
        JsonCase{"EqualKeysKeepTheirOrder", R"({"a":2,"a":1})",
                 forms("{\n  \"a\": 2,\n  \"a\": 1\n}", R"({"a":2,"a":1})")},
        JsonCase{"NumbersAndSlashesAsWritten", R"([12345678901234567890,1.50e3,-0,"a\/b"])",
                 forms("[\n  12345678901234567890,\n  1.50e3,\n  -0,\n  \"a/b\"\n]",
                       R"([12345678901234567890,1.50e3,-0,"a/b"])")}),
    CaseName());

TEST(SmartDetect, JsonLimits)
{
    // Brackets 600 deep are refused although they balance, and 500 deep are accepted, so the
    // nesting limit lies between the two.
    EXPECT_FALSE(JsonFormat::reformat(QByteArray(600, '[') + QByteArray(600, ']')));
    EXPECT_TRUE(JsonFormat::reformat(QByteArray(500, '[') + QByteArray(500, ']')));
    const QString huge = u"["_s + u"1,"_s.repeated(1000000) + u"1]"_s; // 2,000,003 bytes
    // The text is well-formed JSON and not deeply nested; its size alone makes detection give up.
    EXPECT_FALSE(Smart::detect(huge));
}

TEST(Smart, Symbols)
{
    // An empty payload will do here, as the symbol depends on the kind.
    EXPECT_EQ(Smart{SmartCode{}}.symbol(), u"chevron.left.forwardslash.chevron.right"_s);
    EXPECT_EQ(Smart{SmartMath{}}.symbol(), u"equal.square"_s);
}

struct CleanCase
{
    const char* name;
    const char* url;
    // Empty means that clean() found nothing to remove and returns no URL at all.
    std::optional<const char*> clean;
};

class TrackingClean : public ::testing::TestWithParam<CleanCase>
{
};

TEST_P(TrackingClean, RemovesOnlyTrackingItems)
{
    const auto cleaned = Tracking::clean(QUrl(QString::fromUtf8(GetParam().url)));
    ASSERT_EQ(cleaned.has_value(), GetParam().clean.has_value());
    if (cleaned) {
        // The default form of toString decodes some escapes, such as %20, and would hide a change
        // in encoding. The fully encoded form shows what the URL really carries.
        EXPECT_EQ(cleaned->toString(QUrl::FullyEncoded), QString::fromUtf8(*GetParam().clean));
    }
}

// Names match in any case, so TrkCampaign and trkcampaign both go. si and feature are removed on
// the media sites listed here but kept on example.com, where they may mean something. When the
// last item goes, the question mark goes too, while the fragment stays. Remaining values must not
// be decoded: a%26b%3Dc would otherwise split into a second item, b=c.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackingClean,
    ::testing::Values(
        CleanCase{"UtmAndId", "https://a.com/p?utm_source=x&id=1", "https://a.com/p?id=1"},
        CleanCase{"NoQuery", "https://a.com/p", std::nullopt},
        CleanCase{"NothingToRemove", "https://a.com/p?id=1&q=2", std::nullopt},
        CleanCase{"OnlyTrackingLeavesNoQuestionMark", "https://a.com/p?fbclid=abc#top",
                  "https://a.com/p#top"},
        CleanCase{"MixedCaseName", "https://a.com/?TrkCampaign=1&trkcampaign=2&x=%20y",
                  "https://a.com/?x=%20y"},
        CleanCase{"SiOnYouTube", "https://youtu.be/abc?si=xyz&t=10", "https://youtu.be/abc?t=10"},
        CleanCase{"SiOnSpotify", "https://open.spotify.com/track/1?si=q",
                  "https://open.spotify.com/track/1"},
        CleanCase{"SiElsewhereKept", "https://example.com/?si=1", std::nullopt},
        CleanCase{"FeatureOnYouTube", "https://www.youtube.com/watch?v=1&feature=share",
                  "https://www.youtube.com/watch?v=1"},
        CleanCase{"FeatureElsewhereKept", "https://example.com/?feature=1", std::nullopt},
        CleanCase{"EncodedValuesKept", "https://a.com/?q=a%26b%3Dc&gclid=1",
                  "https://a.com/?q=a%26b%3Dc"}),
    CaseName());

} // namespace
