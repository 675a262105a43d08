// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFiles.h"
#include "HelperProcess.h"
#include "Program.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// A data folder of three texts, newest first.
void writeHistory(const QTemporaryDir& home)
{
    QDir().mkpath(home.path() + u"/own"_s);
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(
        R"([{"id":"00000000-0000-4000-8000-000000000001","kind":"text",)"
        R"("text":"alpha one","date":"2026-12-16T10:00:03Z","pinned":false,"hash":"t:1"},)"
        R"({"id":"00000000-0000-4000-8000-000000000002","kind":"text",)"
        R"("text":"beta two","date":"2026-12-16T10:00:02Z","pinned":false,"hash":"t:2"},)"
        R"({"id":"00000000-0000-4000-8000-000000000003","kind":"text",)"
        R"("text":"gamma three","date":"2026-12-16T10:00:01Z","pinned":false,)"
        R"("hash":"t:3"}])");
}

QByteArray savedHistory(const QTemporaryDir& home)
{
    return e2e::savedHistoryBytes(home.path() + u"/own"_s);
}

TEST(OpenPanel, SearchPasteCloseAndDelete)
{
    QTemporaryDir home;
    writeHistory(home);
    Program program(home, true);
    // Only then may the test window take the keys.
    ASSERT_TRUE(waitUntilRecording());
    HelperProcess window({u"window"_s});
    ASSERT_TRUE(window.waitForLine("ready"));

    // Typing goes to the search field; Return pastes the one match.
    ASSERT_TRUE(openPanel());
    ASSERT_TRUE(xdotool({u"type"_s, u"--delay"_s, u"40"_s, u"beta"_s}));
    ASSERT_TRUE(xdotool({u"key"_s, u"Return"_s}));
    EXPECT_TRUE(window.waitForLine("beta two"));

    // Esc closes and gives the focus back.
    ASSERT_TRUE(QTest::qWaitFor([] { return activeWindowName() != u"Kestrova"; }, 5000));
    ASSERT_TRUE(openPanel());
    ASSERT_TRUE(xdotool({u"key"_s, u"Escape"_s}));
    EXPECT_TRUE(QTest::qWaitFor([] { return activeWindowName() == u"Kestrova test window"; }, 5000))
        << activeWindowName().toStdString() << " / " << focusedWindowName().toStdString();

    // The row's context menu deletes: right-click the first row (the clip
    // just pasted), take the menu's last item.
    ASSERT_TRUE(openPanel());
    QTest::qWait(600); // until the panel has settled where the rows are
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int rowX = screen.center().x() - 346 + 100;
    const int rowY = 24 + 48 + 2 + 22; // tab bar, search row, list inset, half a row
    ASSERT_TRUE(xdotool(
        {u"mousemove"_s, QString::number(rowX), QString::number(rowY), u"click"_s, u"3"_s}));
    QTest::qWait(400);
    ASSERT_TRUE(xdotool({u"key"_s, u"Up"_s, u"Return"_s}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !savedHistory(home).contains("beta two"); }, 5000));
    EXPECT_TRUE(savedHistory(home).contains("gamma three"));
    EXPECT_TRUE(savedHistory(home).contains("warm up"));

    // Switching tabs fades the body in; nothing of this paints twice at once.
    ASSERT_TRUE(xdotool({u"key"_s, u"--delay"_s, u"300"_s, u"Tab"_s, u"Tab"_s, u"Escape"_s}));
    QTest::qWait(500);
    EXPECT_FALSE(paintWarnings(program.process().readAllStandardError()));
}

// What is typed right after the closing key is neither lost nor typed
// before the pasted text, though the panel had the keyboard when it came.
TEST(OpenPanel, KeysTypedRightAfterClosingLandAfterThePaste)
{
    QTemporaryDir home;
    writeHistory(home);
    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    HelperProcess window({u"window"_s});
    ASSERT_TRUE(window.waitForLine("ready"));

    ASSERT_TRUE(openPanel());
    ASSERT_TRUE(xdotool({u"type"_s, u"--delay"_s, u"40"_s, u"beta"_s}));
    ASSERT_TRUE(xdotool({u"key"_s, u"Return"_s, u"type"_s, u"--delay"_s, u"0"_s, u"xyz"_s}));
    EXPECT_TRUE(window.waitForLine("beta twoxyz"));

    ASSERT_TRUE(QTest::qWaitFor([] { return activeWindowName() != u"Kestrova"; }, 5000));
    ASSERT_TRUE(openPanel());
    ASSERT_TRUE(xdotool({u"key"_s, u"Escape"_s, u"type"_s, u"--delay"_s, u"0"_s, u"Q"_s}));
    EXPECT_TRUE(window.waitForLine("beta twoxyzQ"));
}

// The window manager still names the panel active for a moment after it
// closes; a copy made then by another program is no copy of ours.
TEST(OpenPanel, ACopyRightAfterClosingIsRecorded)
{
    QTemporaryDir home;
    writeHistory(home);
    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    ASSERT_TRUE(openPanel());
    ASSERT_TRUE(xdotool({u"key"_s, u"Escape"_s}));
    ASSERT_TRUE(run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, "right after closing"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return kestrova(program.environment(), {u"list"_s})
                .out.contains(u"right after closing");
        },
        5000));
}

// A drop target may take the focus; the open panel must keep the keys.
TEST(OpenPanel, AfterARowIsDraggedOutTypingReachesTheSearch)
{
    QTemporaryDir home;
    writeHistory(home);
    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    HelperProcess target({u"droptarget"_s, u"100"_s, u"600"_s, u"400"_s, u"300"_s});
    ASSERT_TRUE(target.waitForLine("ready"));
    ASSERT_TRUE(openPanel());
    QTest::qWait(600); // until the panel has settled where the rows are
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int rowX = screen.center().x() - 346 + 100;
    ASSERT_TRUE(drag({rowX, 24 + 48 + 2 + 46 + 22}, {300, 750}));
    ASSERT_TRUE(target.waitForLine("text: alpha one", 5000));
    QTest::qWait(300);
    ASSERT_TRUE(xdotool({u"type"_s, u"--delay"_s, u"40"_s, u"gamma"_s}));
    ASSERT_TRUE(xdotool({u"key"_s, u"Return"_s}));
    EXPECT_TRUE(QTest::qWaitFor([] { return clipboard() == u"gamma three"; }, 5000))
        << clipboard().toStdString();
}

// Keys sent with no pause after the hot key, before the panel can have the
// keyboard: none may be lost or reach the window that was in front.
TEST(OpenPanel, KeysTypedRightAfterTheHotKeyReachThePanel)
{
    QTemporaryDir home;
    writeHistory(home);
    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    HelperProcess window({u"window"_s});
    ASSERT_TRUE(window.waitForLine("ready"));
    ASSERT_TRUE(
        QTest::qWaitFor([] { return focusedWindowName() == u"Kestrova test window"; }, 5000));

    ASSERT_TRUE(xdotool({u"key"_s, u"--delay"_s, u"0"_s, u"super+shift+v"_s, u"Escape"_s}));
    EXPECT_TRUE(QTest::qWaitFor([] { return !panelShown(); }, 3000)) << "Escape was lost";
    EXPECT_TRUE(
        QTest::qWaitFor([] { return focusedWindowName() == u"Kestrova test window"; }, 3000));
    // The panel is gone for real: the next copy is another program's and recorded.
    QTest::qWait(500);
    ASSERT_TRUE(run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, "copied after escape"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return savedHistory(home).contains("copied after escape"); }, 5000));

    ASSERT_TRUE(QTest::qWaitFor([] { return !panelShown(); }, 5000));
    ASSERT_TRUE(xdotool(
        {u"key"_s, u"--delay"_s, u"0"_s, u"super+shift+v"_s, u"t"_s, u"w"_s, u"o"_s, u"Return"_s}));
    EXPECT_TRUE(window.waitForLine("beta two")) << "the search did not get every key";
}

TEST(OpenPanel, RowsDragOutAsTextPictureOrTheFirstFile)
{
    QTemporaryDir home;
    QDir().mkpath(home.path() + u"/own/images"_s);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(home.path() + u"/own/images/red.png"_s));
    const QString files = home.path() + u"/one.txt\n"_s + home.path() + u"/two.txt\n"_s +
                          home.path() + u"/three.txt"_s;
    for (const QString& name : {u"one.txt"_s, u"two.txt"_s, u"three.txt"_s}) {
        QFile file(home.path() + u"/"_s + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(R"([{"id":"00000000-0000-4000-8000-000000000001","kind":"text",)"
                  R"("text":"dragged text","date":"2026-12-16T10:00:03Z","pinned":false,)"
                  R"("hash":"t:1"},{"id":"00000000-0000-4000-8000-000000000002","kind":"image",)"
                  R"("imageName":"red.png","imageSize":[40,30],)"
                  R"("date":"2026-12-16T10:00:02Z","pinned":false,"hash":"i:2"},)"
                  R"({"id":"00000000-0000-4000-8000-000000000003","kind":"files","text":")" +
                  files.toUtf8().replace("\n", "\\n") +
                  R"(","date":"2026-12-16T10:00:01Z","pinned":false,"hash":"f:3"}])");
    history.close();

    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    HelperProcess target({u"droptarget"_s, u"100"_s, u"600"_s, u"400"_s, u"300"_s});
    ASSERT_TRUE(target.waitForLine("ready"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int rowX = screen.center().x() - 346 + 100;
    // Rows after the warm-up copy: the text, the picture, the files.
    const QList<std::pair<int, QByteArray>> rows = {
        {1, "text: dragged text"},
        {2, "url: file://" + home.path().toUtf8() + "/own/images/red.png"},
        {3, "url: file://" + home.path().toUtf8() + "/one.txt"},
    };
    for (const auto& [row, expected] : rows) {
        ASSERT_TRUE(openPanel());
        QTest::qWait(600); // until the panel has settled where the rows are
        const int rowY = 24 + 48 + 2 + 46 * row + 22;
        ASSERT_TRUE(drag({rowX, rowY}, {300, 750}));
        EXPECT_TRUE(target.waitForLine(expected, 5000)) << expected.toStdString();
        xdotool({u"key"_s, u"Escape"_s});
        QTest::qWait(500);
    }
}

} // namespace
