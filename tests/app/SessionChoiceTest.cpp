// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SessionChoice.h"
#include "CaseName.h"

using namespace Qt::StringLiterals;
using namespace SessionChoice;

namespace {

struct ChoiceCase
{
    const char* name;
    // Cases name just the facts that hold; the fields left out keep their defaults, which stand
    // for "not there".
    Facts facts;
    Platform platform;
    // Checked besides the platform, because the same platform can come with different notes: x11
    // as a fallback carries `xwayland`, x11 by force carries `none`.
    Note note;
};

class SessionChoiceTable : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(SessionChoiceTable, PicksTheDisplayServer)
{
    const ChoiceCase& c = GetParam();
    const Choice choice = choose(c.facts);
    EXPECT_EQ(choice.platform, c.platform);
    EXPECT_EQ(choice.note, c.note);
}

// The second and third cases differ in dataControl alone, and that decides between native Wayland
// and XWayland. A forced value goes before that check in both directions: x11 although data
// control is there, wayland although it is not. A Qt platform set by hand also goes before the
// XWayland fallback.
INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionChoiceTable,
    testing::Values(
        ChoiceCase{"X11SessionStaysAsItIs", {.x11Display = true}, Platform::asQtPicks, Note::none},
        ChoiceCase{"WaylandWithDataControlIsNative",
                   {.waylandDisplay = true, .dataControl = true, .x11Display = true},
                   Platform::wayland,
                   Note::none},
        ChoiceCase{"WaylandWithoutDataControlUsesXWayland",
                   {.waylandDisplay = true, .x11Display = true},
                   Platform::x11,
                   Note::xwayland},
        ChoiceCase{"WaylandWithNeitherStops", {.waylandDisplay = true}, Platform::none,
                   Note::nothing},
        ChoiceCase{"AQtPlatformSetByHandIsKept",
                   {.waylandDisplay = true, .x11Display = true, .qtPlatformSet = true},
                   Platform::asQtPicks,
                   Note::none},
        ChoiceCase{"ForcedX11",
                   {.waylandDisplay = true, .dataControl = true, .x11Display = true,
                    .forced = u"x11"_s},
                   Platform::x11,
                   Note::none},
        ChoiceCase{"ForcedWayland",
                   {.waylandDisplay = true, .x11Display = true, .forced = u"wayland"_s},
                   Platform::wayland,
                   Note::none}),
    CaseName());

} // namespace
