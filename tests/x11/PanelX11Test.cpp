// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelperProcess.h"
#include "history/ClipStore.h"
#include "notch/NotchController.h"
#include "window/PanelWidget.h"
#include "platform/PlatformServices.h"
#include "platform/null/NullAppIconSource.h"
#include "shelf/ShelfStore.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives a panel on a live X11 display and checks what the window system makes of it: focus,
// geometry, click-through and key routing. A fixture wires settings, stores, model, panel and
// controller together; the tests act through the controller, or send real input with xdotool.
// Effects of that input arrive through the Qt event loop, so the tests poll with qWaitFor, which
// keeps events running, before they check a result.
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // False also covers an xdotool that cannot be started or runs past five seconds.
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

// GoogleTest builds a new fixture for each test, so stored clips and the changed hoverOpen setting
// do not carry over. The pointer position belongs to the display and does.
class X11Panel : public ::testing::Test
{
protected:
    X11Panel()
    {
        // Built in the constructor body, once the members it is handed exist.
        m_controller = std::make_unique<NotchController>(m_model, m_store, m_shelf,
                                                         *m_services.screens, m_panel, m_clock,
                                                         m_settings);
        connectPanel(m_panel, *m_controller);
    }

    // Declaration order matters: later members take paths or references from earlier ones, and
    // destruction runs in reverse, so the controller goes first and the directory last.
    QTemporaryDir m_dir;
    Settings m_settings{m_dir.path() + u"/settings.json"};
    SystemClock m_clock;
    NullAppIconSource m_icons;
    PlatformServices m_services = PlatformServices::create();
    ClipStore m_store{m_dir.path() + u"/data", m_settings, m_clock, m_icons};
    ShelfStore m_shelf{m_dir.path() + u"/data", *m_services.pasteboard, m_clock};
    NotchModel m_model{m_store};
    PanelWidget m_panel{*m_services.workspace, *m_services.windowInput, m_model};
    std::unique_ptr<NotchController> m_controller;
};

TEST_F(X11Panel, ToggleOpensAFocusedPanelAndGivesFocusBack)
{
    m_settings.set(u"hoverOpen"_s, false); // the pointer of the test display must not interfere
    HelperProcess window({u"window"_s});
    ASSERT_TRUE(window.waitForLine("ready"));
    const auto before = m_services.workspace->activeWindow();
    ASSERT_TRUE(before);

    m_controller->toggle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_panel.isActiveWindow(); }, 5000));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::center() rounds down: at x 0 and width 1920 it gives 959, so the left edge is 959 + 1
    // - 405 = 555, which centres 810 pixels.
    EXPECT_EQ(m_panel.geometry(), QRect(screen.center().x() + 1 - 405, 0, 810, 500));
    EXPECT_EQ(m_controller->model().state(), NotchState::open);

    m_controller->toggle();
    // The state must change within toggle() itself; hiding the window may take longer, so that is
    // polled.
    EXPECT_EQ(m_controller->model().state(), NotchState::closed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_panel.isVisible(); }, 2000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_services.workspace->activeWindow() == before; }, 5000));
}

TEST_F(X11Panel, APeekingPanelLetsClicksThrough)
{
    m_settings.set(u"hoverOpen"_s, false);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    HelperProcess below(
        {u"window"_s, QString::number(screen.center().x() - 300), u"0"_s, u"600"_s, u"200"_s});
    ASSERT_TRUE(below.waitForLine("ready"));

    ClipItem item;
    item.id = QUuid::createUuid();
    item.text = u"copied"_s;
    m_controller->peek(item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_panel.isVisible(); }, 2000));
    // isVisible() can turn true before the X server has the window on screen, so events run a
    // little longer before the click.
    QTest::qWait(200);
    // Right under the black shape, in the middle of the screen's top edge.
    ASSERT_TRUE(xdotool(
        {u"mousemove"_s, QString::number(screen.center().x()), u"10"_s, u"click"_s, u"1"_s}));
    EXPECT_TRUE(below.waitForLine("pressed", 5000));
    xdotool({u"mousemove"_s, u"10"_s, u"700"_s}); // off the notch for the tests that follow
}

TEST_F(X11Panel, CommandKeysReachTheControllerBeforeAFocusedTextField)
{
    m_settings.set(u"hoverOpen"_s, false);
    for (const QString& text : {u"older"_s, u"newer"_s})
        m_store.add(ClipItem::ofText(text));
    // Stands in for the search field: it would take Ctrl+Backspace and Tab itself.
    auto* field = new QLineEdit(&m_panel);
    field->setText(u"two words"_s);
    field->setGeometry(100, 10, 300, 30);
    field->show();
    m_controller->toggle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_panel.isActiveWindow(); }, 5000));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));

    ASSERT_TRUE(xdotool({u"key"_s, u"ctrl+BackSpace"_s}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_store.items().size() == 1; }, 3000));
    EXPECT_EQ(m_store.items().first().text, u"older"_s);
    // Keys that are no command still reach the field.
    ASSERT_TRUE(xdotool({u"type"_s, u"ab"_s}));
    // Had the field taken Ctrl+Backspace, "words" would be gone and the text would read "two ab".
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == u"two wordsab"_s; }, 3000))
        << field->text().toStdString();

    ASSERT_TRUE(xdotool({u"key"_s, u"Tab"_s}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_controller->model().tab() == NotchTab::shelf; }, 3000));
    EXPECT_TRUE(field->hasFocus());

    m_controller->close();
    // Deleting the child early also removes it from the panel, so it is not deleted twice.
    delete field;
}

} // namespace
