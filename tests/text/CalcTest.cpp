// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Calc.h"
#include "CaseName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks which texts count as a calculation and the exact text of the result. Each case pairs an
// input with an expected string or with nothing, and a single parameterised test runs both tables
// through Calc::evaluate. The accepted table fixes arithmetic and number format, while the
// rejected one keeps ordinary text such as dates, phone numbers and ranges from being read as
// sums. A separate test covers the length limit.
struct CalcCase
{
    const char* name;
    QString text;
    std::optional<QString> value;
};

class CalcEvaluate : public ::testing::TestWithParam<CalcCase>
{
};

TEST_P(CalcEvaluate, GivesTheValueOrNothing)
{
    // The optionals are compared whole, so a refusal matches neither "0" nor an empty string. The
    // input is added to the message because a failure would otherwise show just the two results.
    EXPECT_EQ(Calc::evaluate(GetParam().text), GetParam().value) << GetParam().text.toStdString();
}

const auto none = std::optional<QString>();

// A percentage after plus or minus is a share of what stands before it: 200 + 10% is 200 + 20 =
// 220. Inside a product it is a plain fraction, so 100 + 10% * 2 is 100 + 0.2. Powers group from
// the right, 2^(3^2) = 512, but a leading minus binds first, (-2)^2 = 4. A decimal comma in the
// input comes back in the result.
INSTANTIATE_TEST_SUITE_P(
    Accepted, CalcEvaluate,
    ::testing::Values(
        CalcCase{"Sum", u"2+2"_s, u"4"_s}, CalcCase{"TrailingEquals", u"2 + 2 ="_s, u"4"_s},
        CalcCase{"TrailingEqualsTight", u"2+2="_s, u"4"_s},
        CalcCase{"SpacedMinus", u"5 - 3"_s, u"2"_s},
        CalcCase{"MinusBeforeParenthesis", u"1.5-(0.5)"_s, u"1"_s},
        CalcCase{"Fraction", u"1/2"_s, u"0.5"_s},
        CalcCase{"DecimalCommaTimesSign", u"199,90 × 3"_s, u"599,7"_s},
        CalcCase{"DecimalCommaWhole", u"1,5+1,5"_s, u"3"_s},
        CalcCase{"DecimalCommaSum", u"0,1+0,2"_s, u"0,3"_s},
        CalcCase{"PercentAdded", u"200 + 10%"_s, u"220"_s},
        CalcCase{"PercentSubtracted", u"200 - 10%"_s, u"180"_s},
        CalcCase{"PercentAlone", u"50%"_s, u"0.5"_s},
        CalcCase{"PercentInProduct", u"200 * 10%"_s, u"20"_s},
        CalcCase{"PercentProductAdded", u"100 + 10% * 2"_s, u"100.2"_s},
        CalcCase{"PercentFirstTermNotScaled", u"10% + 5"_s, u"5.1"_s},
        CalcCase{"OneThird", u"1/3"_s, u"0.3333333333"_s},
        CalcCase{"TwoThirds", u"2/3"_s, u"0.6666666667"_s},
        CalcCase{"ExponentForm", u"10^15"_s, u"1e+15"_s},
        CalcCase{"LargestInteger", u"10^14"_s, u"100000000000000"_s},
        CalcCase{"SmallExponent", u"1/10^7"_s, u"1e-07"_s},
        CalcCase{"PowerRightAssociative", u"2^3^2"_s, u"512"_s},
        CalcCase{"UnaryMinusBindsTighter", u"-2^2"_s, u"4"_s},
        CalcCase{"NegativeExponent", u"2^-1"_s, u"0.5"_s},
        CalcCase{"NestedParentheses", u"((2+3)*4)"_s, u"20"_s},
        CalcCase{"ColonDivides", u"10:4"_s, u"2.5"_s}, CalcCase{"DivisionSign", u"9 ÷ 3"_s, u"3"_s},
        CalcCase{"NegativeResult", u"2 - 5"_s, u"-3"_s},
        CalcCase{"NegativeZero", u"-0*5"_s, u"0"_s},
        CalcCase{"TrailingDotNumber", u"1.+1"_s, u"2"_s},
        CalcCase{"LeadingDotNumber", u".5*2"_s, u"1"_s},
        CalcCase{"SeventyDigitNumber", u"1"_s + QString(69, u'0') + u"*2"_s, u"2e+69"_s},
        CalcCase{"LongDecimalNumber", u"0."_s + QString(100, u'0') + u"5 + 1"_s, u"1"_s}),
    CaseName());

// Spacing decides some of these: "5-3" is taken for a range and refused, while "5 - 3" is accepted
// above. 2^1024 is beyond the largest double, and (-8)^0.5 has no real value. TooLong has 2 * 100
// + 1 = 201 characters, one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Rejected, CalcEvaluate,
    ::testing::Values(
        CalcCase{"PlainNumber", u"5"_s, none}, CalcCase{"NegativeNumber", u"-5"_s, none},
        CalcCase{"ParenthesisedNumber", u"(5)"_s, none},
        CalcCase{"DecimalNoOperator", u"3.14"_s, none}, CalcCase{"UnspacedRange", u"5-3"_s, none},
        CalcCase{"ParenthesisedRange", u"(10)-(5)"_s, none},
        CalcCase{"HalfParenthesisedRange", u"10-(5)"_s, none},
        CalcCase{"RussianPhone", u"8 (000) 111-22-33"_s, none},
        CalcCase{"InternationalPhone", u"+7 000 111 22 33"_s, none},
        CalcCase{"DottedDate", u"12.05.2024"_s, none}, CalcCase{"IsoDate", u"2024-05-12"_s, none},
        CalcCase{"SlashDate", u"1/2/24"_s, none},
        CalcCase{"GroupedThousands", u"1 000 + 1"_s, none},
        CalcCase{"CommaAndDot", u"1,000.5+1"_s, none}, CalcCase{"DivisionByZero", u"1/0"_s, none},
        CalcCase{"ColonByZero", u"5:0"_s, none}, CalcCase{"Overflow", u"2^1024"_s, none},
        CalcCase{"NotANumber", u"(-8)^0.5"_s, none}, CalcCase{"UnaryPlus", u"2*+3"_s, none},
        CalcCase{"SpacedNumbers", u"2 3"_s, none}, CalcCase{"UnclosedParenthesis", u"(2+3"_s, none},
        CalcCase{"UnreadRest", u"2+3)"_s, none}, CalcCase{"TabInside", u"12\t*3"_s, none},
        CalcCase{"Letters", u"2x+3"_s, none}, CalcCase{"UnicodeMinus", u"5 − 3"_s, none},
        CalcCase{"TooLong", u"1+"_s.repeated(100) + u"1"_s, none},
        CalcCase{"OnlyOperators", u"+-*"_s, none}, CalcCase{"Empty", u""_s, none}),
    CaseName());

TEST(Calc, TwoHundredCharactersIsTheLongestAccepted)
{
    // 99 ones plus 10 give 109, and the length is 2 * 99 + 2 = 200.
    const QString expression = u"1+"_s.repeated(99) + u"10"_s; // 200 characters
    ASSERT_EQ(expression.size(), 200);
    EXPECT_EQ(Calc::evaluate(expression), u"109"_s);
}

} // namespace
