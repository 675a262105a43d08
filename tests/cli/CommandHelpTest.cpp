// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandHelp.h"
#include "CaseName.h"
#include "ScopedLanguage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the start message that CommandHelp::startLine builds in English from one StartFacts per
// case. The session, command and tray expectations are read back from those same facts; only the
// hot key's is stated separately, in promisesHotKey.
struct StartCase
{
    std::string name;
    CommandHelp::StartFacts facts;
    bool promisesHotKey;
};

class StartLine : public ::testing::TestWithParam<StartCase>
{
};

// The one line says what works in this session, by the command that works
// there, and names the tray only where one shows the icon.
TEST_P(StartLine, PromisesOnlyWhatWorks)
{
    const ScopedLanguage english("en");
    const CommandHelp::StartFacts& facts = GetParam().facts;
    const QString line = CommandHelp::startLine(facts);
    EXPECT_TRUE(line.contains(u"("_s + facts.session + u")"_s)) << line.toStdString();
    EXPECT_TRUE(line.contains(u"`"_s + facts.command + u" toggle`"_s)) << line.toStdString();
    EXPECT_EQ(line.contains(u"Super+Shift+V or"_s), GetParam().promisesHotKey)
        << line.toStdString();
    // Compared both ways, so a missing mention fails as well as a needless one. No case may
    // therefore have "tray" in its session or command.
    EXPECT_EQ(line.contains(u"tray"_s), facts.tray) << line.toStdString();
    EXPECT_EQ(line.count(u'\n'), 1);
}

// StartFacts is filled by position: reordering its bool fields would still compile and silently
// change what these cases mean.
INSTANTIATE_TEST_SUITE_P(
    CommandHelp, StartLine,
    ::testing::Values(
        StartCase{
            "X11WithHotKeyAndTray", {u"X11"_s, u"kestrova"_s, true, false, false, true}, true},
        StartCase{
            "SwayWithoutHotKey",
            {u"Wayland, sway"_s, u"/home/u/kestrova/build/kestrova"_s, false, false, true, false},
            false},
        StartCase{"BesideAnotherAgent",
                  {u"Wayland, KDE"_s, u"kestrova"_s, false, true, true, true},
                  false},
        StartCase{"X11HotKeyTaken", {u"X11"_s, u"kestrova"_s, false, false, false, false}, false}),
    CaseName());

} // namespace
