// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "notch/KeyTable.h"
#include "text/TextTransform.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One labelled string check. The label is already built when the row is made, so a single test
// body serves every kind of key text: keycaps, row badges, chip labels and menu entries.
struct LabelCase
{
    const char* name;
    QString label;
    QString expected;
};

class KeyLabels : public ::testing::TestWithParam<LabelCase>
{
};

// No lookup happens here: the KeyTable calls sit in the value list below and run while the cases
// are registered, before the test bodies.
TEST_P(KeyLabels, ReadAsOnLinux)
{
    EXPECT_EQ(GetParam().label, GetParam().expected);
}

using enum KeyCommand;
using enum KeyScope;

// Row badges count from zero, so index 0 reads "Ctrl 1", index 8 reads "Ctrl 9" and index 9 gives
// an empty string. The two chip rows use different fallbacks on purpose of the check: a missing
// layout key would turn into an empty string and fail, while "none" tells a chip without a key
// apart from one with an empty label. Keycaps join their parts with a space, menu texts with a
// plus sign.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyLabels,
    ::testing::Values(
        LabelCase{"Pick", KeyTable::keycap(history, pick), u"↩"_s},
        LabelCase{"QuickPickRange", KeyTable::keycap(history, quickPick), u"Ctrl 1–9"_s},
        LabelCase{"FixLayout", KeyTable::keycap(history, fixLayout), u"Ctrl L"_s},
        LabelCase{"DeleteEntry", KeyTable::keycap(history, remove), u"Ctrl ⌫"_s},
        LabelCase{"RemoveShelfItem", KeyTable::keycap(shelf, remove), u"⌫"_s},
        LabelCase{"Close", KeyTable::keycap(shelf, back), u"esc"_s},
        LabelCase{"FirstRowBadge", KeyTable::quickPickKeycap(0), u"Ctrl 1"_s},
        LabelCase{"NinthRowBadge", KeyTable::quickPickKeycap(8), u"Ctrl 9"_s},
        LabelCase{"NoBadgeFromTheTenthRow", KeyTable::quickPickKeycap(9), QString()},
        LabelCase{"LayoutChip", KeyTable::transformKeycap(TextTransform::layout).value_or(QString()),
                  u"Ctrl L"_s},
        LabelCase{"NoKeyOnOtherChips",
                  KeyTable::transformKeycap(TextTransform::upper).value_or(u"none"_s), u"none"_s},
        LabelCase{"HotKeyInTheMenu", KeyTable::menuText(KeyTable::keysOf(global, openHistory)),
                  u"Super+Shift+V"_s},
        LabelCase{"QuitInTheMenu", KeyTable::menuText(KeyTable::keysOf(trayMenu, quit)),
                  u"Ctrl+Q"_s}),
    CaseName());

struct MatchCase
{
    const char* name;
    KeyScope scope;
    KeyPress press;
    // Empty when the press must find no binding in that scope.
    std::optional<KeyCommand> command;
};

class KeyMatching : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(KeyMatching, FindsTheBoundCommand)
{
    const MatchCase& c = GetParam();
    const auto found = KeyTable::find(c.scope, c.press);
    // The result of find() is reduced to an optional command, so a hit and a miss go through the
    // same comparison and a miss is not dereferenced.
    EXPECT_EQ(found ? std::optional(found->command) : std::nullopt, c.command);
}

// The same key can mean different things: L without Ctrl finds nothing, L with Ctrl is fixLayout.
// Return is bound without Ctrl and still matches with both flags set, so extra modifiers must not
// hide a plain binding.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyMatching,
    ::testing::Values(MatchCase{"CtrlBindingNeedsCtrl", history, {Qt::Key_L}, std::nullopt},
                      MatchCase{"CtrlBindingWithCtrl", history, {Qt::Key_L, true}, fixLayout},
                      MatchCase{"PlainBindingTakesAnyModifiers", history,
                                {Qt::Key_Return, true, true}, pick},
                      MatchCase{"SameKeyOtherScope", shelf, {Qt::Key_Backspace}, remove},
                      MatchCase{"ArrowsSidewaysOnlyOnTheShelf", history, {Qt::Key_Left},
                                std::nullopt}),
    CaseName());

struct PanelKeyCase
{
    const char* name;
    Qt::Key typed;
    // An XKB keycode, which names a place on the keyboard whatever the active layout prints there.
    quint32 keycode;
    Qt::Key key;
};

class PanelKeys : public ::testing::TestWithParam<PanelKeyCase>
{
};

TEST_P(PanelKeys, NamedKeysByWhatTheyAreCharactersByPosition)
{
    EXPECT_EQ(panelKey(GetParam().typed, GetParam().keycode), GetParam().key);
}

// The Cyrillic letter typed at keycode 46 becomes L, so shortcuts keep their places under a
// Russian layout. A typed character must not turn into a named key by its position, hence unknown
// at keycode 9. Return stays Return even at keycode 12, where a US keyboard has 3.
INSTANTIATE_TEST_SUITE_P(
    Presses, PanelKeys,
    ::testing::Values(PanelKeyCase{"ReturnOnAKeyboard", Qt::Key_Return, 36, Qt::Key_Return},
                      PanelKeyCase{"RussianLetterAtL", Qt::Key(0x0414), 46, Qt::Key_L},
                      // A typing tool's keymap puts "a" at keycode 9, Escape's place.
                      PanelKeyCase{"ToolsLetterAtEscapesPlace", Qt::Key_A, 9, Qt::Key_unknown},
                      PanelKeyCase{"ToolsReturnAnywhere", Qt::Key_Return, 12, Qt::Key_Return}),
    CaseName());

// XKB keycodes are the Linux input codes plus 8: L is 38, so 46, and the digit 3 is 4, so 12.
// Keypad Enter at 104 is distinct from Return, and a position outside the table gives Key_unknown.
TEST(KeyTable, XkbKeycodesArePositionsOnAUsKeyboard)
{
    EXPECT_EQ(usLayoutKey(46), Qt::Key_L);
    EXPECT_EQ(usLayoutKey(12), Qt::Key_3);
    EXPECT_EQ(usLayoutKey(104), Qt::Key_Enter);
    EXPECT_EQ(usLayoutKey(200), Qt::Key_unknown);
}

} // namespace
