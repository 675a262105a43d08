// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Wayland back-end against protocols no packaged compositor offers here:
// the clipboard through ext data-control (newer sway and KDE) and the paste
// keys through KDE's fake input.

#include "TinyCompositor.h"
#include "CaseName.h"
#include "platform/ClipboardTargets.h"
#include "platform/wayland/DataControl.h"
#include "platform/wayland/WaylandKeySynthesizer.h"
#include "platform/wayland/WaylandPasteboard.h"
#include "platform/wayland/WaylandWorkspace.h"

#include <QTest>
#include <gtest/gtest.h>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// What the clipboard reader delivered, from its thread.
class Deliveries
{
public:
    void add(SelectionContent content)
    {
        const std::lock_guard lock(m_mutex);
        m_texts << ClipboardTargets::text(content).value_or(u"(no text)"_s);
    }
    QStringList texts()
    {
        const std::lock_guard lock(m_mutex);
        return m_texts;
    }

private:
    std::mutex m_mutex;
    QStringList m_texts;
};

TEST(TinyCompositor, TheClipboardIsReadAndWrittenThroughExtDataControl)
{
    TinyCompositor compositor;
    ASSERT_TRUE(DataControl::offered());
    Deliveries deliveries;
    DataControl control(ClipboardTargets::next,
                        [&](SelectionContent content) { deliveries.add(std::move(content)); });
    ASSERT_TRUE(control.start());

    // Another program copies.
    compositor.copy({{u"text/plain;charset=utf-8"_s, "copied elsewhere"},
                     {u"text/html"_s, "<b>copied elsewhere</b>"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !deliveries.texts().isEmpty(); }, 3000));
    EXPECT_EQ(deliveries.texts(), QStringList{u"copied elsewhere"_s});

    // We copy: another program pastes it, and our own offer is not read back.
    SelectionContent ours;
    ours.targets = {u"text/plain;charset=utf-8"_s};
    ours.data.insert(ours.targets[0], "written by us");
    control.publish(ours);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return compositor.offeredTypes().contains(DataControl::ownType); }, 3000));
    EXPECT_EQ(compositor.paste(u"text/plain;charset=utf-8"_s), QByteArray("written by us"));
    QTest::qWait(300);
    EXPECT_EQ(deliveries.texts(), QStringList{u"copied elsewhere"_s});

    // The next copy of another program takes the clipboard back and is read.
    compositor.copy({{u"text/plain;charset=utf-8"_s, "copied again"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries.texts().size() == 2; }, 3000));
    EXPECT_EQ(deliveries.texts().last(), u"copied again"_s);
}

// Dropped by the compositor, the reader says so once, connects again after
// a pause, and reads what was copied meanwhile; nothing is published while
// it is away.
TEST(TinyCompositor, ADroppedClipboardConnectionIsMadeAgain)
{
    TinyCompositor compositor;
    Deliveries deliveries;
    std::mutex changes;
    QList<bool> states;
    DataControl control(
        ClipboardTargets::next,
        [&](SelectionContent content) { deliveries.add(std::move(content)); },
        [&](bool recording) {
            const std::lock_guard lock(changes);
            states.append(recording);
        });
    ASSERT_TRUE(control.start());
    const auto said = [&] {
        const std::lock_guard lock(changes);
        return states;
    };

    compositor.dropClients();
    ASSERT_TRUE(QTest::qWaitFor([&] { return said() == QList<bool>{false}; }, 3000));
    EXPECT_FALSE(control.connected());
    compositor.copy({{u"text/plain;charset=utf-8"_s, "copied while away"}});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return said() == QList<bool>{false, true};
        },
        int(DataControl::firstReconnectPause.count()) + 5000));
    EXPECT_TRUE(control.connected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !deliveries.texts().isEmpty(); }, 3000));
    EXPECT_EQ(deliveries.texts(), QStringList{u"copied while away"_s});
}

// "kestrova copy" must fail, not claim success, while nothing can be put on
// the clipboard; the user hears once that recording is down.
TEST(TinyCompositor, NothingIsPublishedWhileTheConnectionIsDown)
{
    TinyCompositor compositor;
    WaylandPasteboard pasteboard;
    QStringList problems;
    pasteboard.notifyRecordingProblems([&](const QString& problem) { problems.append(problem); });
    const auto publish = [&](const QString& text) {
        pasteboard.clearContents();
        pasteboard.setString(text);
        return pasteboard.publish();
    };
    ASSERT_TRUE(publish(u"before"_s));

    compositor.dropClients();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !problems.isEmpty(); }, 3000));
    EXPECT_FALSE(publish(u"while away"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return problems.size() == 2; },
                                int(DataControl::firstReconnectPause.count()) + 5000));
    EXPECT_TRUE(problems.last().isEmpty()) << "told once it works again";
    EXPECT_TRUE(publish(u"after"_s));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return compositor.paste(u"text/plain;charset=utf-8"_s) == "after"; }, 3000));
}

TEST(TinyCompositor, FakeInputTypesThePasteKeysAfterAskingOnce)
{
    TinyCompositor compositor;
    WaylandWorkspace workspace;
    WaylandKeySynthesizer keys(workspace, {});
    ASSERT_TRUE(keys.canPaste());

    keys.pressPaste();
    using Key = TinyCompositor::Key;
    constexpr quint32 ctrl = 29, v = 47, down = 1, up = 0;
    const std::vector<Key> expected = {{ctrl, down}, {v, down}, {v, up}, {ctrl, up}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return compositor.keys().size() >= 4; }, 3000));
    EXPECT_EQ(compositor.keys(), expected);
    EXPECT_EQ(compositor.authentications().size(), 1);
}

struct UnpastableCase
{
    std::string name;
    bool fakeInput;
    bool windowList;
};

class Unpastable : public ::testing::TestWithParam<UnpastableCase>
{
};

// Without keys to send, or without knowing the window in front (a terminal
// reads a bare Ctrl+V as "insert the next key literally"), nothing is typed.
TEST_P(Unpastable, NothingIsTypedAndThePanelSaysWhy)
{
    TinyCompositor compositor(GetParam().fakeInput, GetParam().windowList);
    WaylandWorkspace workspace;
    int explained = 0;
    WaylandKeySynthesizer keys(workspace, [&] { ++explained; });
    EXPECT_FALSE(keys.canPaste());
    keys.pressPaste();
    keys.pressPaste();
    EXPECT_LE(explained, 1);
    QTest::qWait(100);
    EXPECT_TRUE(compositor.keys().empty());
}

INSTANTIATE_TEST_SUITE_P(TinyCompositor, Unpastable,
                         ::testing::Values(UnpastableCase{"NoWayToType", false, true},
                                           UnpastableCase{"NoWindowList", true, false}),
                         CaseName());

} // namespace
