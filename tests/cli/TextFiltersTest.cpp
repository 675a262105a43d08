// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/TextFilters.h"
#include "CaseName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TextFilters::Filter;
using TextFilters::Kind;

namespace {

// Runs each case through TextFilters::apply and compares the whole answer with the expected one.
// The answer is an optional: a filter that refuses its input gives nothing, which is not the same
// as giving an empty text. The filter in a case is filled in by position, and members left out of
// the braces keep their defaults.
struct FilterCase
{
    std::string name;
    Filter filter;
    QString input;
    std::optional<QString> output; // absent: refused
};

class Filters : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(Filters, GiveThePanelsResult)
{
    EXPECT_EQ(TextFilters::apply(GetParam().filter, GetParam().input), GetParam().output);
}

const Filter json{Kind::json};
// The transform is given only to reach the third member, the pretty flag.
const Filter prettyJson{Kind::json, TextTransform::layout, true};

// In Calc multiplication goes first, so 2+2*3 is 8. A double cannot hold 12345678901234567890
// exactly, so compact JSON must carry the digits over as written; it also keeps the order b, a,
// while the pretty form sorts to a, b. In ColorInEveryNotation, #ff8000 is 255, 128, 0, and 60 *
// 128 / 255 rounds to a hue of 30.
INSTANTIATE_TEST_SUITE_P(
    TextFilters, Filters,
    ::testing::Values(
        FilterCase{"LayoutToRussian", {Kind::fixLayout}, u"ghbdtn"_s, u"привет"_s},
        FilterCase{"LayoutToEnglish", {Kind::fixLayout}, u"руддщ"_s, u"hello"_s},
        FilterCase{"Upper", {Kind::transform, TextTransform::upper}, u"straße"_s, u"STRASSE"_s},
        FilterCase{"Translit", {Kind::transform, TextTransform::translit}, u"щука"_s, u"shchuka"_s},
        FilterCase{"OneLine", {Kind::transform, TextTransform::oneLine}, u"a\nb"_s, u"a b"_s},
        FilterCase{"Calc", {Kind::calc}, u"2+2*3"_s, u"8"_s},
        FilterCase{"CalcRefusesAPhoneNumber", {Kind::calc}, u"+7 916 123-45-67"_s, std::nullopt},
        FilterCase{"CleanUrl",
                   {Kind::cleanUrl},
                   u" https://example.com/a?utm_source=x&id=3\n"_s,
                   u"https://example.com/a?id=3"_s},
        FilterCase{"CleanUrlKeepsACleanLink",
                   {Kind::cleanUrl},
                   u"https://example.com/a?id=3"_s,
                   u"https://example.com/a?id=3"_s},
        FilterCase{"CleanUrlRefusesText", {Kind::cleanUrl}, u"not a link"_s, std::nullopt},
        FilterCase{"JsonCompactKeepsBigNumbers", json,
                   u"{ \"b\": 12345678901234567890, \"a\": 1 }"_s,
                   u"{\"b\":12345678901234567890,\"a\":1}"_s},
        FilterCase{"JsonPrettySortsKeys", prettyJson, u"{\"b\":1,\"a\":[]}"_s,
                   u"{\n  \"a\": [],\n  \"b\": 1\n}"_s},
        FilterCase{"JsonRefusesBrokenJson", json, u"{\"a\":"_s, std::nullopt},
        FilterCase{"ColorInEveryNotation",
                   {Kind::color},
                   u"#ff8000"_s,
                   u"#FF8000\nrgb(255, 128, 0)\nhsl(30, 100%, 50%)"_s},
        FilterCase{"ColorRefusesAWord", {Kind::color}, u"orange"_s, std::nullopt}),
    CaseName{});

} // namespace
