// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "NotchFixture.h"
#include "notch/NotchController.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// One key press on an open panel, with the starting tab, row and query, and what must come of it.
struct KeyCase
{
    const char* name;
    NotchTab tab;
    int selected;
    QString query;
    KeyPress press;
    // False means the key was left alone and can travel on, for example to the search field.
    bool consumed;
    QStringList events; // what reached the shell, in order
    // Left empty, the selection is not checked.
    std::optional<int> selectedAfter = std::nullopt;
};

class PanelKeyTable : public NotchFixture, public ::testing::WithParamInterface<KeyCase>
{
protected:
    PanelKeyTable()
    {
        m_screens.list = {plainScreen(0)};
        // Visible order: "ghbdtn", the picture, "plain".
        add(ClipKind::text, u"plain"_s, {});
        add(ClipKind::image, {}, u"Invoice 42"_s);
        add(ClipKind::text, u"ghbdtn"_s, {});
        for (int i = 0; i < 8; ++i) {
            ShelfItem item;
            item.kind = ShelfItem::Kind::text;
            item.text = QString::number(i);
            m_shelf.add({item});
        }
        m_controller.onCopy = [this](const ClipItem& i) {
            m_events.append(u"copy "_s + i.text.value_or(u"image"_s));
            return true;
        };
        m_controller.onCopyText = [this](const QString& t) {
            m_events.append(u"text "_s + t);
            return true;
        };
        m_controller.onPaste = [this](auto) { m_events.append(u"paste"_s); };
    }

    void add(ClipKind kind, std::optional<QString> text, std::optional<QString> ocr)
    {
        ClipItem item;
        item.id = QUuid::createUuid();
        item.kind = kind;
        item.text = text;
        item.ocrText = ocr;
        item.hash = item.id.toString();
        m_store.add(item);
    }

    NotchController m_controller{m_model, m_store, m_shelf,   m_screens,
                                 m_panel, m_clock, m_settings};
    QStringList m_events;
};

TEST_P(PanelKeyTable, ActsAndConsumes)
{
    const KeyCase& c = GetParam();
    m_controller.open(false, c.tab);
    m_clock.advance(0ms);
    m_controller.model().setQuery(c.query);
    if (c.tab == NotchTab::history)
        m_controller.model().setSelected(c.selected);
    else
        m_controller.model().setShelfSelected(c.selected);

    EXPECT_EQ(m_controller.handleKey(c.press), c.consumed);
    m_clock.advance(300ms); // completions run once the keyboard is back
    EXPECT_EQ(m_events, c.events);
    if (c.selectedAfter) {
        EXPECT_EQ(c.tab == NotchTab::history ? m_controller.model().selected()
                                             : m_controller.model().shelfSelected(),
                  *c.selectedAfter);
    }
}

// Sets the first modifier flag only, the one Ctrl bindings ask for.
const KeyPress cmd(Qt::Key key)
{
    return {key, true, false};
}
const KeyPress plain(Qt::Key key)
{
    return {key, false, false};
}

INSTANTIATE_TEST_SUITE_P(
    History, PanelKeyTable,
    ::testing::Values(
        KeyCase{"ReturnPicksAndPastes",
                NotchTab::history,
                2,
                {},
                plain(Qt::Key_Return),
                true,
                {u"copy plain"_s, u"paste"_s}},
        KeyCase{"OptionReturnDoesNotPaste",
                NotchTab::history,
                2,
                {},
                {Qt::Key_Return, true, true},
                true,
                {u"copy plain"_s}},
        KeyCase{"CommandTPastesRecognisedText",
                NotchTab::history,
                1,
                {},
                cmd(Qt::Key_T),
                true,
                {u"text Invoice 42"_s, u"paste"_s}},
        KeyCase{"CommandTOnTextDoesNothing", NotchTab::history, 0, {}, cmd(Qt::Key_T), true, {}},
        KeyCase{"PlainTGoesToSearch", NotchTab::history, 0, {}, plain(Qt::Key_T), false, {}},
        KeyCase{"CommandLFixesLayout",
                NotchTab::history,
                0,
                {},
                cmd(Qt::Key_L),
                true,
                {u"text привет"_s, u"paste"_s}},
        KeyCase{
            "BackspaceGoesToSearch", NotchTab::history, 0, {}, plain(Qt::Key_Backspace), false, {}},
        KeyCase{"CommandThreePastesThirdRow",
                NotchTab::history,
                0,
                {},
                {Qt::Key_3, true, true},
                true,
                {u"copy plain"_s, u"paste"_s}},
        KeyCase{"CommandNineBeyondTheListTravelsOn",
                NotchTab::history,
                0,
                {},
                cmd(Qt::Key_9),
                false,
                {}},
        KeyCase{
            "DownStopsAtTheLastRow", NotchTab::history, 2, {}, plain(Qt::Key_Down), true, {}, 2},
        KeyCase{"UpStopsAtTheFirstRow", NotchTab::history, 0, {}, plain(Qt::Key_Up), true, {}, 0},
        KeyCase{"EscapeClearsTheSearchFirst",
                NotchTab::history,
                1,
                u"abc"_s,
                plain(Qt::Key_Escape),
                true,
                {},
                0},
        KeyCase{"CommandReturnIsReturn",
                NotchTab::history,
                0,
                {},
                cmd(Qt::Key_Return),
                true,
                {u"copy ghbdtn"_s, u"paste"_s}}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Shelf, PanelKeyTable,
    ::testing::Values(
        KeyCase{"LettersAreSwallowed", NotchTab::shelf, 0, {}, plain(Qt::Key_A), true, {}, 0},
        KeyCase{
            "UpFromSecondRowToFirstTile", NotchTab::shelf, 6, {}, plain(Qt::Key_Up), true, {}, 0},
        KeyCase{"DownToTheLastTile", NotchTab::shelf, 6, {}, plain(Qt::Key_Down), true, {}, 7},
        KeyCase{"RightStopsAtTheEnd", NotchTab::shelf, 7, {}, plain(Qt::Key_Right), true, {}, 7},
        KeyCase{"ReturnCopiesAndPastes",
                NotchTab::shelf,
                0,
                {},
                plain(Qt::Key_Enter),
                true,
                {u"paste"_s},
                0}),
    CaseName());

// Tab goes round between the two tabs and ignores modifiers. With an empty query Escape closes the
// panel directly, and from then on even Return is refused, so a closed panel does not eat keys.
TEST_F(PanelKeyTable, TabSwitchesWithAnyModifiersAndEscapeCloses)
{
    m_controller.open(false);
    m_clock.advance(0ms);
    EXPECT_TRUE(m_controller.handleKey({Qt::Key_Tab, true, true}));
    EXPECT_EQ(m_controller.model().tab(), NotchTab::shelf);
    EXPECT_TRUE(m_controller.handleKey(plain(Qt::Key_Tab)));
    EXPECT_EQ(m_controller.model().tab(), NotchTab::history);
    EXPECT_TRUE(m_controller.handleKey(plain(Qt::Key_Escape)));
    EXPECT_EQ(m_controller.model().state(), NotchState::closed);
    // Closed: keys pass through untouched.
    EXPECT_FALSE(m_controller.handleKey(plain(Qt::Key_Return)));
}

TEST_F(PanelKeyTable, CtrlRShowsTheSelectedSecretUntilAnotherIsSelected)
{
    ClipItem secret = ClipItem::ofText(u"ghp_16C7e42F292c6912E7710c838347Ae178B4a"_s);
    secret.secret = SecretKind::githubToken;
    m_store.add(secret);
    m_controller.open(false);
    m_clock.advance(0ms);
    NotchModel& model = m_controller.model();
    ASSERT_EQ(model.visible().item(0)->id, secret.id);

    EXPECT_TRUE(m_controller.handleKey(cmd(Qt::Key_R)));
    EXPECT_TRUE(model.secretRevealed());
    // Ctrl+L would retype it as a new text, kept in the clear: refused.
    EXPECT_TRUE(m_controller.handleKey(cmd(Qt::Key_L)));
    EXPECT_TRUE(m_events.isEmpty());
    EXPECT_TRUE(m_controller.handleKey(plain(Qt::Key_Down)));
    EXPECT_FALSE(model.secretRevealed());
    // An ordinary entry has nothing to show.
    EXPECT_FALSE(m_controller.handleKey(cmd(Qt::Key_R)));
    EXPECT_FALSE(model.secretRevealed());

    EXPECT_TRUE(m_controller.handleKey(plain(Qt::Key_Up)));
    EXPECT_TRUE(m_controller.handleKey(cmd(Qt::Key_R)));
    m_controller.close();
    EXPECT_FALSE(model.secretRevealed());
}

TEST_F(PanelKeyTable, ShelfActionsClearAndRevealOnlyFiles)
{
    NotchActions actions = m_controller.makeActions();
    actions.shelfClear();
    EXPECT_TRUE(m_shelf.items().isEmpty());

    ShelfItem link;
    link.kind = ShelfItem::Kind::link;
    link.text = u"https://example.com"_s;
    // Called with the panel closed, so an unwanted opening would show in the state.
    actions.shelfReveal(link); // not a file: nothing, and the panel stays as it was
    EXPECT_EQ(m_controller.model().state(), NotchState::closed);
}

TEST_F(PanelKeyTable, ActionsOfAGoneControllerDoNothing)
{
    FakePanel panel;
    auto controller = std::make_unique<NotchController>(m_model, m_store, m_shelf, m_screens, panel,
                                                        m_clock, m_settings);
    NotchActions actions = controller->makeActions();
    controller.reset();
    const qsizetype before = m_shelf.items().size();
    actions.shelfClear();
    actions.pin(m_store.items().first());
    EXPECT_EQ(m_shelf.items().size(), before);
    EXPECT_FALSE(m_store.items().first().pinned);
}

} // namespace
