// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandParser.h"
#include "CaseName.h"
#include "ScopedLanguage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CommandParser;

namespace {

// Checks how argument lists become an Invocation, without starting the program. Wrong usage goes
// through a parameterized suite: a UsageCase is parsed, the variant must hold a UsageError, and
// its message must begin as the case says. Accepted input is checked in plain tests that take the
// expected alternative with std::get, which throws and so fails the test when parse chose another
// one. Tests that compare wording hold a ScopedLanguage for "en" while they parse.
struct UsageCase
{
    std::string name;
    QStringList arguments;
    QString message; // the start of the one line on standard error
};

class UsageErrors : public ::testing::TestWithParam<UsageCase>
{
};

TEST_P(UsageErrors, AreOneClearLine)
{
    ScopedLanguage english("en");
    const Invocation invocation = parse(GetParam().arguments);
    const auto* error = std::get_if<UsageError>(&invocation);
    // Fatal, because the pointer is used below: get_if gives null when the arguments were
    // accepted.
    ASSERT_NE(error, nullptr);
    // Comparing only the start leaves the rest of the wording free. "kestrova list: --limit" thus
    // covers both a missing value and -3.
    EXPECT_TRUE(error->message.startsWith(GetParam().message)) << error->message.toStdString();
    EXPECT_FALSE(error->message.contains(u'\n'));
}

// Once the command is known, its name follows "kestrova" in the message; "frobnicate" is no
// command, so there the colon comes at once. GoogleTest needs the case names to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    CommandParser, UsageErrors,
    ::testing::Values(
        UsageCase{"UnknownCommand", {u"frobnicate"_s}, u"kestrova: unknown command \"frob"_s},
        UsageCase{"EntryNumberMissing", {u"print"_s}, u"kestrova print: takes an entry number"_s},
        UsageCase{"EntryNumberZero", {u"copy"_s, u"0"_s}, u"kestrova copy: an entry number"_s},
        UsageCase{"EntryNumberNotANumber", {u"pin"_s, u"two"_s}, u"kestrova pin: an entry"_s},
        UsageCase{"TwoEntryNumbers", {u"delete"_s, u"1"_s, u"2"_s}, u"kestrova delete: takes"_s},
        UsageCase{"LimitWithoutValue", {u"list"_s, u"--limit"_s}, u"kestrova list: --limit"_s},
        UsageCase{"NegativeLimit", {u"list"_s, u"--limit=-3"_s}, u"kestrova list: --limit"_s},
        UsageCase{"OptionOfAnotherCommand",
                  {u"list"_s, u"--shelf"_s},
                  u"kestrova list: unknown option --shelf"_s},
        UsageCase{"SearchWithoutQuery", {u"search"_s, u"--json"_s}, u"kestrova search: takes"_s},
        UsageCase{"ArgumentToToggle",
                  {u"toggle"_s, u"now"_s},
                  u"kestrova toggle: unexpected argument now"_s},
        UsageCase{"UnknownCase",
                  {u"transform"_s, u"title"_s, u"x"_s},
                  u"kestrova transform: CASE is one of"_s},
        UsageCase{"JsonWithoutForm", {u"json"_s, u"{}"_s}, u"kestrova json: takes --pretty"_s}),
    CaseName{});

TEST(CommandParser, AgentCommandsCarryTheirArguments)
{
    // A copy of the request, so it outlives the temporary Invocation that parse returns.
    const auto list =
        std::get<AgentCommand>(parse({u"list"_s, u"--json"_s, u"--limit"_s, u"20"_s})).request;
    EXPECT_EQ(list.command, u"list"_s);
    EXPECT_EQ(list.limit, 20);
    EXPECT_TRUE(list.json);

    // "--" ends the options, so "--flag" becomes the query and not an unknown option.
    const auto search = std::get<AgentCommand>(parse({u"search"_s, u"--"_s, u"--flag"_s})).request;
    EXPECT_EQ(search.query, u"--flag"_s);

    const auto print = std::get<AgentCommand>(parse({u"print"_s, u"3"_s})).request;
    EXPECT_EQ(print.index, 3);

    // The same --shelf is an error for list, so options are checked against the command they
    // follow.
    EXPECT_TRUE(std::get<AgentCommand>(parse({u"open"_s, u"--shelf"_s})).request.shelf);
    EXPECT_TRUE(std::get<AgentCommand>(parse({u"add"_s})).readsInput);
    EXPECT_FALSE(std::get<AgentCommand>(parse({u"toggle"_s})).readsInput);
}

TEST(CommandParser, FiltersTakeTheArgumentsOrStandardInput)
{
    // Words after the transform's name are joined with one space: "a" and "b" give "a b".
    const auto words = std::get<FilterCommand>(parse({u"transform"_s, u"upper"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(words.filter.kind, TextFilters::Kind::transform);
    EXPECT_EQ(words.filter.transform, TextTransform::upper);
    EXPECT_EQ(words.text, u"a b"_s);

    // Both "-" and no argument leave the text absent, which is different from an empty text: it
    // has still to be read from standard input.
    EXPECT_EQ(std::get<FilterCommand>(parse({u"calc"_s, u"-"_s})).text, std::nullopt);
    EXPECT_EQ(std::get<FilterCommand>(parse({u"color"_s})).text, std::nullopt);
    EXPECT_TRUE(std::get<FilterCommand>(parse({u"json"_s, u"--pretty"_s})).filter.pretty);
}

TEST(CommandParser, HelpAndVersionNeedNothingElse)
{
    ScopedLanguage english("en");
    EXPECT_TRUE(std::get<ShowText>(parse({u"--help"_s})).text.contains(u"fix-layout"_s));
    EXPECT_TRUE(std::get<ShowText>(parse({u"--version"_s})).text.startsWith(u"kestrova "_s));
    // Help wins over arguments that would be wrong.
    EXPECT_TRUE(std::get<ShowText>(parse({u"print"_s, u"x"_s, u"--help"_s}))
                    .text.startsWith(u"Usage: kestrova print N"_s));
}

} // namespace
