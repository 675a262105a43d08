// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/NotchController.h"
#include "CaseName.h"
#include "NotchFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs a real controller against fake screens, a fake panel and a fake clock. Time stands still
// until a test advances the clock, so delays can be checked to the millisecond without waiting.
class ControllerTest : public NotchFixture
{
protected:
    ControllerTest()
    {
        // The screens must be listed before the controller is built, because the first test reads
        // the panel's place right after construction. The notched screen starts at x = 0 and the
        // plain one to its right at 1512.
        m_screens.list = {notchedScreen(), plainScreen(1512)};
        m_controller = std::make_unique<NotchController>(m_model, m_store, m_shelf, m_screens,
                                                         m_panel, m_clock, m_settings);
    }

    // 70 ms is the polling step of the controller, so tick(4) covers 280 ms.
    void tick(int count = 1) { m_clock.advance(count * 70ms); }
    NotchState state() { return m_controller->model().state(); }
    // The middle of the notched screen, which is 1512 wide. The notch is 190 by 32, so it spans x
    // from 661 to 851 and y = 10 lies well inside.
    void mouseOnNotch() { m_screens.mouse = QPointF(756, 10); }
    // Returns what the store gives back from add(), so tests pass on the stored entry and not the
    // local draft. The text doubles as the hash, so different texts get different hashes.
    ClipItem item(const QString& text)
    {
        ClipItem made;
        made.id = QUuid::createUuid();
        made.text = text;
        made.hash = text;
        return m_store.add(made);
    }

    // A pointer, so that the constructor body can fill the screen list first.
    std::unique_ptr<NotchController> m_controller;
};

TEST_F(ControllerTest, StartsHiddenOnTheNotchScreen)
{
    EXPECT_FALSE(m_controller->isShown());
    EXPECT_TRUE(m_panel.ignoresMouse);
    // The panel is centred on the notch: 756 less half of 810 is 351.
    EXPECT_EQ(m_panel.frame, QRectF(351, 0, 810, 500));
    EXPECT_EQ(m_controller->model().notchSize(), QSizeF(190, 32));
}

// Pins the dwell from both sides: after two ticks in the zone the panel is still closed, after the
// third it opens. Just passing over the notch therefore does nothing.
TEST_F(ControllerTest, HoverOpensOnTheThirdTickInTheZone)
{
    mouseOnNotch();
    tick(2);
    EXPECT_EQ(state(), NotchState::closed);
    tick();
    m_clock.advance(0ms); // the deferred state change
    EXPECT_EQ(state(), NotchState::open);
    EXPECT_FALSE(m_panel.key); // hover does not take the keyboard
    EXPECT_TRUE(m_controller->isShown());
}

// Five ticks in the zone without a button are not enough if a press falls among them. The count
// starts again after the press, so two more ticks leave it closed and the third opens it.
TEST_F(ControllerTest, AButtonResetsTheHoverDwell)
{
    mouseOnNotch();
    tick(2);
    m_screens.buttons = ScreenEnvironment::right;
    tick();
    m_screens.buttons = 0;
    tick(2);
    EXPECT_EQ(state(), NotchState::closed);
    tick();
    EXPECT_EQ(state(), NotchState::open);
}

// The press and the start of the drag 20-30 ms later both fall between two
// ticks: the first tick to see the button already sees the drag.
TEST_F(ControllerTest, ADragStartingBeforeItsPressIsSeenOpensTheShelf)
{
    // With hover off, an opening can come only from the drag.
    m_settings.set(u"hoverOpen"_s, false);
    // The top middle of the second screen, which begins at 1512 and is 1920 wide.
    m_screens.mouse = QPointF(1512 + 960, 40);
    // A tick with the button up fixes the drag count that later ticks compare against. Without it
    // the drag below could not be told from an older one.
    tick(); // the button is up
    m_clock.advance(10ms);
    m_screens.buttons = ScreenEnvironment::left;
    m_clock.advance(25ms);
    // The counter rises before a tick has seen the button. The steps of 10, 25 and 35 ms add up to
    // one 70 ms period, so press and drag show up together in the next tick.
    m_screens.dragCount += 1;
    m_clock.advance(35ms); // the next tick
    m_clock.advance(0ms);
    EXPECT_EQ(state(), NotchState::open);
    EXPECT_EQ(m_controller->model().tab(), NotchTab::shelf);
}

TEST_F(ControllerTest, APressWithoutADragOpensNothing)
{
    m_settings.set(u"hoverOpen"_s, false);
    m_screens.mouse = QPointF(1512 + 960, 40);
    tick();
    // The tick that follows, still with the button up, takes this drag into the starting count.
    // The later press then finds the count unchanged and must not open the shelf, however long it
    // is held.
    m_screens.dragCount += 1; // a drag that ended while the button was up
    tick();
    m_screens.buttons = ScreenEnvironment::left;
    tick(3);
    m_clock.advance(0ms);
    EXPECT_EQ(state(), NotchState::closed);
}

TEST_F(ControllerTest, DraggingToAPlainScreenOpensTheShelf)
{
    m_settings.set(u"hoverOpen"_s, false);
    m_screens.mouse = QPointF(1512 + 960, 40);
    m_screens.buttons = ScreenEnvironment::left;
    tick();                   // the press is seen
    m_screens.dragCount += 1; // some application starts a drag
    tick();
    m_clock.advance(0ms);
    EXPECT_EQ(state(), NotchState::open);
    EXPECT_EQ(m_controller->model().tab(), NotchTab::shelf);
    // The panel opens on the screen under the pointer, not on the notched one.
    EXPECT_EQ(m_controller->screen()->frame.left(), 1512);
}

TEST_F(ControllerTest, HoverOpenedPanelClosesAfterTheMouseLeaves)
{
    mouseOnNotch();
    tick(3);
    m_screens.mouse = QPointF(756, 700); // below the open shape and its margin
    tick();                              // leaving is noticed
    // The closing delay starts at the tick that notices the pointer has left. Four more ticks make
    // 280 ms and the panel is still open; the fifth, at 350 ms, closes it.
    tick(4);                             // 0.28 s later: still open
    EXPECT_EQ(state(), NotchState::open);
    tick();
    EXPECT_EQ(state(), NotchState::closed);
    // State and window are separate: the state is closed at once, while the window stays up until
    // the closing has played out.
    m_clock.advance(300ms);
    EXPECT_FALSE(m_controller->isShown());
}

// Ten ticks are 700 ms, twice the time after which a hover-opened panel closes in the test above.
// The held button and the sticky mark are checked in turn, and the button is released so that the
// mark alone has to hold the panel open.
TEST_F(ControllerTest, HeldButtonOrClickKeepsItOpen)
{
    mouseOnNotch();
    tick(3);
    m_screens.mouse = QPointF(756, 700);
    m_screens.buttons = ScreenEnvironment::left;
    tick(10);
    EXPECT_EQ(state(), NotchState::open);
    m_screens.buttons = 0;
    m_controller->makeSticky(); // a click in the panel
    tick(10);
    EXPECT_EQ(state(), NotchState::open);
}

TEST_F(ControllerTest, PeekLastsOneAndAHalfSecondsAfterTheLastCopy)
{
    m_controller->peek(item(u"a"_s));
    m_clock.advance(0ms);
    EXPECT_EQ(state(), NotchState::peek);
    EXPECT_TRUE(m_panel.ignoresMouse);
    m_clock.advance(1000ms);
    // The second copy restarts the 1.5 s. Counted from the first copy the peek would end at 1500
    // ms; here it is still up at 2400 ms and ends at 2500 ms.
    m_controller->peek(item(u"b"_s));
    m_clock.advance(1400ms);
    EXPECT_EQ(state(), NotchState::peek);
    EXPECT_EQ(m_controller->model().peekItem()->text, u"b"_s);
    m_clock.advance(100ms);
    EXPECT_EQ(state(), NotchState::closed);
    EXPECT_TRUE(m_controller->isShown());
    m_clock.advance(350ms);
    EXPECT_FALSE(m_controller->isShown());
}

// A peek is not an open panel, so close() has nothing to wait for: it calls the completion before
// returning and leaves the peek on screen. A caller that waits for the completion does not get
// stuck.
TEST_F(ControllerTest, CloseDuringPeekRunsItsCompletionAtOnce)
{
    m_controller->peek(item(u"a"_s));
    m_clock.advance(0ms);
    bool ran = false;
    m_controller->close([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(state(), NotchState::peek);
}

// Keys typed after the closing key land after the paste, whether they still
// reach the panel or, once it gave the keyboard back, the window in front.
TEST_F(ControllerTest, KeysTypedWhileAPickClosesAreTypedAfterThePaste)
{
    QList<QString> events;
    m_controller->onCopy = [&](const ClipItem& i) {
        events.append(u"copy "_s + *i.text);
        return true;
    };
    m_controller->onPaste = [&](std::chrono::milliseconds sinceCopy) {
        events.append(u"paste after "_s + QString::number(sinceCopy.count()));
    };
    m_controller->onRetype = [&](const QList<KeyStroke>& keys, bool afterPaste) {
        for (const KeyStroke& key : keys)
            events.append(u"type "_s + QString::number(key.keycode) +
                          (afterPaste ? u" after the paste"_s : u""_s));
    };
    m_panel.slowKeyboard = true;
    m_controller->toggle();
    m_clock.advance(0ms);
    m_controller->pick(item(u"x"_s), true);
    EXPECT_TRUE(m_controller->keepTypedKey({38}));
    m_clock.advance(49ms);
    EXPECT_TRUE(m_panel.key) << "the clipboard's owner is still reaching the window in front";
    m_clock.advance(1ms);
    EXPECT_FALSE(m_panel.key);
    EXPECT_TRUE(m_controller->keepTypedKey({39, 0, true}));
    EXPECT_EQ(events, QList<QString>{u"copy x"_s});
    m_clock.advance(10ms);
    ASSERT_TRUE(m_panel.keyboardBack);
    m_panel.keyboardBack();
    EXPECT_EQ(events, (QList<QString>{u"copy x"_s, u"paste after 60"_s,
                                      u"type 38 after the paste"_s, u"type 39 after the paste"_s}));
    EXPECT_FALSE(m_controller->keepTypedKey({40})) << "the keyboard is the window's again";
    EXPECT_TRUE(m_controller->isShown()) << "the closing motion goes on";
    m_clock.advance(300ms);
    EXPECT_FALSE(m_controller->isShown());
}

TEST_F(ControllerTest, EscapeGivesTheKeyboardBackAtOnceAndTypesWhatReachedThePanel)
{
    QList<KeyStroke> typed;
    int pastes = 0;
    m_controller->onPaste = [&](auto) { ++pastes; };
    m_controller->onRetype = [&](const QList<KeyStroke>& keys, bool afterPaste) {
        EXPECT_FALSE(afterPaste);
        typed += keys;
    };
    m_panel.slowKeyboard = true;
    m_controller->toggle();
    m_clock.advance(0ms);
    m_controller->close();
    EXPECT_FALSE(m_panel.key);
    EXPECT_TRUE(m_controller->keepTypedKey({24}));
    m_panel.keyboardBack();
    EXPECT_EQ(typed, QList<KeyStroke>{{24}});
    EXPECT_EQ(pastes, 0);
}

// The command line's "open" is answered when typing reaches the panel.
TEST_F(ControllerTest, WaitsForTheKeysToReachThePanelOrASecond)
{
    QList<QString> ready;
    m_controller->whenTakingKeys([&] { ready.append(u"closed panel"_s); });
    EXPECT_EQ(ready, QList<QString>{u"closed panel"_s});

    m_panel.key = false;
    m_controller->open(false);
    m_panel.key = false; // the compositor has not given it the keyboard yet
    m_controller->whenTakingKeys([&] { ready.append(u"window got the keys"_s); });
    EXPECT_EQ(ready.size(), 1);
    m_controller->windowActivated();
    EXPECT_EQ(ready.last(), u"window got the keys"_s);

    m_controller->whenTakingKeys([&] { ready.append(u"never got them"_s); });
    m_clock.advance(999ms);
    EXPECT_EQ(ready.size(), 2);
    m_clock.advance(1ms);
    EXPECT_EQ(ready.last(), u"never got them"_s);
}

TEST_F(ControllerTest, ReopeningBeforeTheKeyboardIsBackLosesThePaste)
{
    int pastes = 0;
    m_controller->onPaste = [&](auto) { ++pastes; };
    m_controller->toggle();
    m_clock.advance(0ms);
    m_controller->pick(item(u"x"_s), true);
    m_clock.advance(20ms);
    m_controller->toggle();
    m_clock.advance(1s);
    EXPECT_EQ(pastes, 0);
    EXPECT_EQ(state(), NotchState::open);
}

// Keys typed right after the hot key arrive before the open state, which
// comes with the next turn of the loop.
TEST_F(ControllerTest, KeysCountFromTheMomentThePanelIsAskedToOpen)
{
    // Two entries are needed, or Down would have no second row to move to.
    item(u"older"_s);
    item(u"newer"_s);
    ASSERT_TRUE(m_controller->toggle());
    // The state is still closed here, yet the key is taken. The moved selection must also survive
    // the deferred open, which is why it is read after the clock has run.
    EXPECT_TRUE(m_controller->handleKey({Qt::Key_Down}));
    m_clock.advance(0ms);
    EXPECT_EQ(state(), NotchState::open);
    EXPECT_EQ(m_controller->model().selected(), 1);

    m_controller->close();
    m_clock.advance(1s);
    ASSERT_TRUE(m_controller->toggle());
    EXPECT_TRUE(m_controller->handleKey({Qt::Key_Escape}));
    m_clock.advance(1s);
    EXPECT_EQ(state(), NotchState::closed) << "the deferred open must not undo the Escape";
    EXPECT_EQ(m_panel.opacity(), 0);
    EXPECT_FALSE(m_panel.key);
}

// A hover-opened panel lacks the keyboard, so the first toggle gives it that and asks for focus in
// the search field instead of closing. Only the next toggle, with the keyboard held, closes it.
TEST_F(ControllerTest, ToggleMakesAHoverOpenedPanelKeyThenCloses)
{
    mouseOnNotch();
    tick(3);
    ASSERT_FALSE(m_panel.key);
    QSignalSpy focus(&m_controller->model(), &NotchModel::searchFocusRequested);
    m_controller->toggle();
    EXPECT_TRUE(m_panel.key);
    EXPECT_EQ(state(), NotchState::open);
    EXPECT_EQ(focus.count(), 1);
    m_controller->toggle();
    EXPECT_EQ(state(), NotchState::closed);
}

// An open panel is not closed by the toggle while it shows the shelf. It moves to the history tab
// with an empty query and the first row selected, as after a fresh opening.
TEST_F(ControllerTest, TheHotKeyOverADragOpenedShelfShowsTheHistoryAfresh)
{
    item(u"older"_s);
    item(u"newer"_s);
    m_controller->open(true, NotchTab::shelf);
    m_clock.advance(0ms);
    m_controller->model().setSelected(1);
    m_controller->model().setQuery(u"old"_s);
    ASSERT_TRUE(m_controller->toggle());
    m_clock.advance(0ms);
    EXPECT_EQ(state(), NotchState::open);
    EXPECT_TRUE(m_panel.key);
    EXPECT_EQ(m_controller->model().tab(), NotchTab::history);
    EXPECT_EQ(m_controller->model().query(), QString());
    EXPECT_EQ(m_controller->model().selected(), 0);
}

TEST_F(ControllerTest, OpeningOnAnotherScreenMovesThePanel)
{
    m_screens.mouse = QPointF(1512 + 100, 500);
    m_controller->open(false);
    m_clock.advance(0ms);
    // The plain screen's middle is 1512 + 960 = 2472, so the panel starts at 2067. The notch size
    // follows the screen too: 25 high here against 32 on the notched one.
    EXPECT_EQ(m_panel.frame, QRectF(1512 + 960 - 405, 0, 810, 500));
    EXPECT_EQ(m_controller->model().notchSize(), QSizeF(190, 25));
    m_controller->close();
    m_clock.advance(300ms);
    // Hidden in between: the next peek goes back to the notch screen.
    m_controller->peek(item(u"p"_s));
    EXPECT_EQ(m_panel.frame.left(), 351);
}

} // namespace

namespace {

TEST_F(ControllerTest, AttachedDisplaysMoveOnlyAHiddenPanel)
{
    // The notched screen becomes the second one.
    ScreenInfo moved = notchedScreen();
    // Both rectangles have to move together, since they describe one display in shared
    // coordinates.
    moved.frame.moveLeft(1920);
    moved.visibleFrame.moveLeft(1920);
    m_screens.list = {plainScreen(0), moved};
    m_screens.changed();
    // A hidden panel follows its screen at once: 1920 + 756 - 405 = 2271.
    EXPECT_EQ(m_panel.frame.left(), 1920 + 756 - 405);

    m_controller->peek(item(u"p"_s));
    const QRectF shown = m_panel.frame;
    m_screens.list = {notchedScreen()};
    m_screens.changed();
    // The notched screen is back at x = 0, where a hidden panel would go to 351. During the peek
    // the frame stays put, so the panel does not jump under the user's eyes.
    EXPECT_EQ(m_panel.frame, shown);
}

// Where the pointer cannot do anything, the controller stops polling it and
// sleeps until it moves.
class PointerSleep : public ControllerTest
{
protected:
    // The base constructor runs first, so the controller already exists when the flag is raised.
    PointerSleep() { m_screens.reportsMotion = true; }
};

TEST_F(PointerSleep, AStillPointerFarFromTheTopIsNotPolledAndMotionWakesIt)
{
    m_screens.move(QPointF(700, 600));
    tick();
    EXPECT_FALSE(m_controller->ticking());
    // The count is taken once ticking has stopped. At 70 ms a step, the minute that follows would
    // otherwise add more than 850 polls.
    const int polls = m_screens.polls;
    m_clock.advance(60s);
    EXPECT_EQ(m_screens.polls, polls);

    // Straight onto the notch: the dwell runs on ticks again and opens.
    m_screens.move(QPointF(756, 10));
    EXPECT_TRUE(m_controller->ticking());
    tick(3);
    m_clock.advance(0ms);
    EXPECT_EQ(state(), NotchState::open);
}

struct SleepCase
{
    const char* name;
    QPointF mouse;
    int buttons;
    bool peeking;
    // Whether the controller is still ticking one tick after the pointer stops.
    bool keepsPolling;
};

// The base is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PointerSleepCases : public PointerSleep, public ::testing::WithParamInterface<SleepCase>
{
};

TEST_P(PointerSleepCases, PollsOnlyWhileThePointerMatters)
{
    const SleepCase& c = GetParam();
    if (c.peeking)
        m_controller->peek(item(u"copied"_s));
    // The move can wake the poller, and the single tick after it lets the controller decide
    // whether to go on.
    m_screens.move(c.mouse, c.buttons);
    tick();
    EXPECT_EQ(m_controller->ticking(), c.keepsPolling);
}

// At x = 200 a pointer at y = 120 is polled and one at 140 is not, so the band ends between them.
// A held button keeps polling anywhere, since a drag may follow. A peek alone does not: it changes
// neither the far case nor the near one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerSleepCases,
    ::testing::Values(SleepCase{"FarAway", {700, 600}, 0, false, false},
                      SleepCase{"FarOnTheSecondScreen", {2000, 700}, 0, false, false},
                      SleepCase{"NearTheTopBand", {200, 120}, 0, false, true},
                      SleepCase{"BelowTheBand", {200, 140}, 0, false, false},
                      SleepCase{
                          "ButtonHeldFarAway", {700, 600}, ScreenEnvironment::left, false, true},
                      SleepCase{"PeekingWhileFarAway", {700, 600}, 0, true, false},
                      SleepCase{"PeekingNearTheTopBand", {200, 120}, 0, true, true}),
    CaseName());

} // namespace
