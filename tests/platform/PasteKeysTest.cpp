// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/PasteKeys.h"
#include "CaseName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks which paste shortcut is chosen for a window. The choice rests on the window's class and
// instance names and on a flag for a terminal's desktop entry, and each row of the table gives the
// three with the shortcut expected.
struct KeysCase
{
    const char* name;
    QString windowClass;
    QString instance;
    bool terminalEntry;
    PasteKeys expected;
};

class PasteKeysFor : public ::testing::TestWithParam<KeysCase>
{
};

TEST_P(PasteKeysFor, AreTheOnesTheWindowBinds)
{
    const KeysCase& c = GetParam();
    EXPECT_EQ(pasteKeysFor(c.windowClass, c.instance, c.terminalEntry), c.expected);
}

// Known names go before the flag: xterm has it set and still gets Shift+Insert, while rxvt and the
// VTE terminal are recognised without it. The flag decides for a name that is not known, as with
// Newterm, and a window with neither gets Ctrl+V.
INSTANTIATE_TEST_SUITE_P(
    Windows, PasteKeysFor,
    ::testing::Values(
        KeysCase{"Editor", u"Mousepad"_s, u"mousepad"_s, false, PasteKeys::ctrlV},
        // Debian's xterm has a desktop entry in TerminalEmulator, yet binds
        // no Ctrl+Shift+V.
        KeysCase{"Xterm", u"XTerm"_s, u"xterm"_s, true, PasteKeys::shiftInsertPrimary},
        KeysCase{"UnicodeXterm", u"UXTerm"_s, u"uxterm"_s, true, PasteKeys::shiftInsertPrimary},
        KeysCase{"Rxvt", u"URxvt"_s, u"urxvt"_s, false, PasteKeys::shiftInsertPrimary},
        KeysCase{"VteTerminal", u"Xfce4-terminal"_s, u"xfce4-terminal"_s, false,
                 PasteKeys::ctrlShiftV},
        KeysCase{"QtTerminal", u"qterminal"_s, u"qterminal"_s, false, PasteKeys::ctrlShiftV},
        KeysCase{"UnknownTerminalByItsEntry", u"Newterm"_s, u"newterm"_s, true,
                 PasteKeys::ctrlShiftV}),
    CaseName());

} // namespace
