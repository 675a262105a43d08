// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/SmartColor.h"
#include "CaseName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs tables of named cases through SmartColor::parse in one direction and through hex(), rgb()
// and hsl() in the other. Colours are held as four doubles, red, green, blue and alpha, on a scale
// from 0 to 1. Parsed colours are compared channel by channel within a tiny tolerance, while
// written notations must match to the character. Two plain tests at the end pin down number
// formatting and show that alpha survives a trip through hex.
struct ParseCase
{
    const char* name;
    QString text;
    std::optional<SmartColor> color;
};

// Channels come from divisions such as 136 / 255 or from HSL arithmetic, so exact equality would
// fail on the last bits. Each channel has its own EXPECT, so one wrong channel does not hide the
// others.
void expectNear(const SmartColor& actual, const SmartColor& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-9);
    EXPECT_NEAR(actual.g, expected.g, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
}

class SmartColorParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(SmartColorParse, ReadsTheNotation)
{
    const auto parsed = SmartColor::parse(GetParam().text);
    // Stops here if one side is empty and the other is not, because the comparison below
    // dereferences both. When both are empty the case has passed.
    ASSERT_EQ(parsed.has_value(), GetParam().color.has_value()) << GetParam().text.toStdString();
    if (parsed)
        expectNear(*parsed, *GetParam().color);
}

const SmartColor white{1, 1, 1, 1};
// 136 is 0x88, so this one value serves the hex case ff8800 as well as the rgb cases.
const SmartColor orange{1, 136.0 / 255, 0, 1};
const SmartColor green{0, 1, 0, 1};
const auto none = std::optional<SmartColor>();

// Out-of-range colour channels refuse the whole text, as 256 and -1 do, but alpha is lenient: 2
// becomes 1, and an unreadable alpha counts as opaque. Six bare digits such as 123456 are more
// likely a number, so without "#" a letter is needed. Hue is taken modulo 360: 480 and -240 both
// land on 120, green, and -300 lands on 60, yellow. The two overlong inputs are 42 and 41
// characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmartColorParse,
    ::testing::Values(
        ParseCase{"ShortHex", u"#FFF"_s, white}, ParseCase{"ShortHexLower", u"#fff"_s, white},
        ParseCase{"ShortHexPadded", u" #fff\t"_s, white}, ParseCase{"BareShortHex", u"fff"_s, none},
        ParseCase{"BareHexWithLetter", u"ff8800"_s, orange},
        ParseCase{"BareHexDigitsOnly", u"123456"_s, none},
        ParseCase{"HashHexDigitsOnly", u"#123456"_s,
                  SmartColor{0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0, 1}},
        ParseCase{"HexWithAlpha", u"#ff880080"_s, SmartColor{1, 136.0 / 255, 0, 128.0 / 255}},
        ParseCase{"HexFiveDigits", u"#fff00"_s, none},
        ParseCase{"RgbCommas", u"rgb(255, 136, 0)"_s, orange},
        ParseCase{"RgbSpaces", u"rgb(255 136 0)"_s, orange},
        ParseCase{"RgbaAlpha", u"rgba(255,136,0,0.5)"_s, SmartColor{1, 136.0 / 255, 0, 0.5}},
        ParseCase{"RgbSlashPercentAlpha", u"rgb(255 136 0 / 50%)"_s,
                  SmartColor{1, 136.0 / 255, 0, 0.5}},
        ParseCase{"RgbPercentUpperCase", u"RGB(100%, 53.3%, 0%)"_s, SmartColor{1, 0.533, 0, 1}},
        ParseCase{"RgbTooHigh", u"rgb(256, 0, 0)"_s, none},
        ParseCase{"RgbNegative", u"rgb(-1, 0, 0)"_s, none},
        ParseCase{"AlphaClamped", u"rgba(255, 0, 0, 2)"_s, SmartColor{1, 0, 0, 1}},
        ParseCase{"AlphaUnreadable", u"rgba(255, 0, 0, x)"_s, SmartColor{1, 0, 0, 1}},
        ParseCase{"UnitRejected", u"rgb(12px, 0, 0)"_s, none},
        ParseCase{"NotANumberRejected", u"rgb(nan, 0, 0)"_s, none},
        ParseCase{"HslDegrees", u"hsl(120deg, 100%, 50%)"_s, green},
        ParseCase{"HslHueWraps", u"hsl(480, 100%, 50%)"_s, green},
        ParseCase{"HslGrey", u"hsl(0, 0%, 50%)"_s, SmartColor{0.5, 0.5, 0.5, 1}},
        ParseCase{"HslSaturationTooHigh", u"hsl(120, 150%, 50%)"_s, none},
        ParseCase{"HslNegativeHueGreen", u"hsl(-240, 100%, 50%)"_s, green},
        ParseCase{"HslNegativeHueYellow", u"hsl(-300, 100%, 50%)"_s, SmartColor{1, 1, 0, 1}},
        ParseCase{"HslaAlpha", u"hsla(30, 100%, 50%, 0.5)"_s, SmartColor{1, 0.5, 0, 0.5}},
        ParseCase{"TwoArguments", u"rgb(1,2)"_s, none},
        ParseCase{"FiveArguments", u"rgb(1,2,3,4,5)"_s, none},
        ParseCase{"UnknownFunction", u"foo(1,2,3)"_s, none},
        ParseCase{"SpaceBeforeParenthesis", u"rgb (1,2,3)"_s, none},
        ParseCase{"TooLong", u"rgb(255, 136, 0)"_s + QString(25, u' ') + u"x"_s, none},
        ParseCase{"FortyOneCharacters", u"#"_s + QString(40, u'f'), none},
        // Newlines are not trimmed, and "$" must not match before them.
        ParseCase{"HexThenLineFeed", u"#fff\n"_s, none},
        ParseCase{"BareHexThenLineFeed", u"ff8800\n"_s, none},
        ParseCase{"HexThenCrLf", u"#ff8800\r\n"_s, none}),
    CaseName());

struct FormatCase
{
    const char* name;
    SmartColor color;
    QString hex, rgb, hsl;
};

class SmartColorFormat : public ::testing::TestWithParam<FormatCase>
{
};

// The three checks are independent, so a failure in one notation still reports the other two.
TEST_P(SmartColorFormat, WritesAllThreeNotations)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.color.hex(), c.hex);
    EXPECT_EQ(c.color.rgb(), c.rgb);
    EXPECT_EQ(c.color.hsl(), c.hsl);
}

// Half channels round up: 0.5 * 255 = 127.5 is written as 128, or 80 in hex. An alpha of 1 is left
// out of all three notations; any other alpha here, 0 included, adds two hex digits and turns rgb
// and hsl into rgba and hsla. Greys have no hue of their own and are written with hue 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmartColorFormat,
    ::testing::Values(
        FormatCase{
            "Orange", {1, 0.5, 0, 1}, u"#FF8000"_s, u"rgb(255, 128, 0)"_s, u"hsl(30, 100%, 50%)"_s},
        FormatCase{"OrangeHalfOpaque",
                   {1, 0.5, 0, 0.5},
                   u"#FF800080"_s,
                   u"rgba(255, 128, 0, 0.5)"_s,
                   u"hsla(30, 100%, 50%, 0.5)"_s},
        FormatCase{"Red", {1, 0, 0, 1}, u"#FF0000"_s, u"rgb(255, 0, 0)"_s, u"hsl(0, 100%, 50%)"_s},
        FormatCase{"Black", {0, 0, 0, 1}, u"#000000"_s, u"rgb(0, 0, 0)"_s, u"hsl(0, 0%, 0%)"_s},
        FormatCase{
            "White", {1, 1, 1, 1}, u"#FFFFFF"_s, u"rgb(255, 255, 255)"_s, u"hsl(0, 0%, 100%)"_s},
        FormatCase{
            "Magenta", {1, 0, 1, 1}, u"#FF00FF"_s, u"rgb(255, 0, 255)"_s, u"hsl(300, 100%, 50%)"_s},
        FormatCase{"TransparentBlack",
                   {0, 0, 0, 0},
                   u"#00000000"_s,
                   u"rgba(0, 0, 0, 0)"_s,
                   u"hsla(0, 0%, 0%, 0)"_s}),
    CaseName());

// The cases fix rounding to two decimals: 0.25 keeps both, while 0.999 rounds up to a bare 1.
// Negative zero must lose its sign.
TEST(SmartColor, FmtDropsTrailingZeros)
{
    const std::pair<double, const char16_t*> cases[] = {
        {0.5, u"0.5"}, {0.25, u"0.25"}, {0.0, u"0"}, {0.999, u"1"}, {0.1, u"0.1"}, {-0.0, u"0"}};
    for (const auto& [x, text] : cases)
        EXPECT_EQ(SmartColor::fmt(x), QString::fromUtf16(text)) << x;
}

TEST(SmartColor, HexRoundTripKeepsAlpha)
{
    const auto parsed = SmartColor::parse(u"#ff880080"_s);
    ASSERT_TRUE(parsed);
    // Alpha 0x80 is stored as 128 / 255 and must come back as the same byte. The digits come out
    // in upper case although they were read in lower case.
    EXPECT_EQ(parsed->hex(), u"#FF880080"_s);
}

} // namespace
