// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFiles.h"
#include "Program.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// Runs the program as a separate process with a fresh temporary home per test and judges it from
// outside: by marker files, exit codes, windows, saved history and standard output. Tests first
// wait for a sign that the program is far enough along, then act on it through a second start,
// xclip or xdotool. The self-tests instead write a history before the start and let the program
// drive itself. The home is declared before the programs, so it is destroyed after them.
TEST(App, SecondInstanceExitsAtOnceAndTheFirstRunsOn)
{
    QTemporaryDir home;
    Program first(home, false);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(home.path() + u"/kestrova.lock"); }, 20000));
    Program second(home, false);
    ASSERT_TRUE(second.process().waitForFinished(10000));
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_EQ(first.process().state(), QProcess::Running);
}

TEST(App, ANormalStartEndsBesideAnInstanceWithItsOwnDataFolder)
{
    QTemporaryDir home;
    Program own(home, true);
    // Both starts share one home, so the normal one must not begin before this marker exists, or
    // there would be nothing yet for it to notice.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(home.path() + u"/kestrova.running"); }, 20000));
    Program normal(home, false);
    ASSERT_TRUE(normal.process().waitForFinished(10000));
    EXPECT_EQ(normal.process().exitCode(), 0);
    EXPECT_EQ(own.process().state(), QProcess::Running);
}

TEST(App, RecordsACopyAndSavesItWhenEndedAtOnce)
{
    QTemporaryDir home;
    Program program(home, true);
    // A copy made before recording has begun could go unseen.
    ASSERT_TRUE(waitUntilRecording());

    ASSERT_TRUE(run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, "end to end"));
    // Recorded (its peek shows) and ended at once, well within the 0.4 s save delay.
    ASSERT_TRUE(QTest::qWaitFor(panelShown, 5000));
    program.process().terminate();
    ASSERT_TRUE(program.process().waitForFinished(5000));
    // Matched against the raw bytes, so this also relies on JSON written without a space after the
    // colon.
    EXPECT_TRUE(
        e2e::savedHistoryBytes(home.path() + u"/own"_s).contains("\"text\":\"end to end\""));
}

TEST(App, SuperShiftVOpensThePanel)
{
    QTemporaryDir home;
    Program program(home, true);
    // Pressed again until the program has grabbed the key; an ungrabbed press does nothing.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            run(u"xdotool"_s, {u"key"_s, u"super+shift+v"_s});
            // Looks at the active window and not just for a visible panel: the shortcut must also
            // bring the keyboard focus. Each press gets 1.5 s to take effect, which allows about
            // 13 tries in the 20 s.
            return QTest::qWaitFor([] { return activeWindowName() == u"Kestrova"; }, 1500);
        },
        20000));
}

// The pointer is not polled while it rests far from the top; moving it onto
// the notch must still open the panel after the dwell, and leaving closes it.
TEST(App, APointerComingFromFarAwayOpensThePanelByHover)
{
    QTemporaryDir home;
    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    QTest::qWait(500); // long asleep by now
    // Without this check, a panel still open from the start would pass for one opened by the
    // pointer.
    ASSERT_FALSE(panelShown());

    // xdotool jumps straight to the point, so the program sees no approach through positions in
    // between.
    ASSERT_TRUE(run(u"xdotool"_s, {u"mousemove"_s, u"960"_s, u"5"_s}));
    EXPECT_TRUE(QTest::qWaitFor(panelShown, 3000));
    ASSERT_TRUE(run(u"xdotool"_s, {u"mousemove"_s, u"300"_s, u"900"_s}));
    EXPECT_TRUE(QTest::qWaitFor([] { return !panelShown(); }, 3000));
}

TEST(App, SelfTestPicksTheSecondEntryAndQuits)
{
    QTemporaryDir home;
    // QFile::open creates the file but not its folder.
    QDir().mkpath(home.path() + u"/own"_s);
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(R"([{"id":"00000000-0000-4000-8000-000000000001","kind":"text","text":"newest",)"
                  R"("date":"2026-12-16T10:00:03Z","pinned":false,"hash":"t:1"},)"
                  R"({"id":"00000000-0000-4000-8000-000000000002","kind":"text",)"
                  R"("text":"  second entry","date":"2026-12-16T10:00:02Z",)"
                  R"("pinned":false,"hash":"t:2"},)"
                  R"({"id":"00000000-0000-4000-8000-000000000003","kind":"text","text":"oldest",)"
                  R"("date":"2026-12-16T10:00:01Z","pinned":false,"hash":"t:3"}])");
    // Closing flushes the buffered bytes; the program must find the whole file when it starts.
    history.close();

    Program program(home, true, {{u"KESTROVA_AUTOTEST"_s, u"1"_s}});
    ASSERT_TRUE(program.process().waitForFinished(30000));
    EXPECT_EQ(program.process().exitCode(), 0);
    const QStringList lines = QString::fromUtf8(program.process().readAllStandardOutput())
                                  .split(u'\n', Qt::SkipEmptyParts);
    // Must stop the test on failure, since the loop below indexes five lines. Skipping empty parts
    // drops the piece after the last line break.
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    // Only beginnings are compared, so a line may go on after its label. The stored text starts
    // with two spaces: the "picked" line shows it without them, while the clipboard line must
    // still have both.
    const QString labels[] = {
        u"AUTOTEST after peek state=closed shown=false "_s,
        u"AUTOTEST toggle open "_s,
        u"AUTOTEST opened, key=true state=open shown=true onActiveSpace=true key=true"_s,
        u"AUTOTEST picked: second entry state="_s,
        u"AUTOTEST closed, clipboard=  second entry state=closed shown=false"_s,
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i].startsWith(labels[i])) << lines[i].toStdString();
    // The pick moved the entry to the front, and quitting saved that.
    const auto saved = e2e::savedHistory(home.path() + u"/own"_s);
    ASSERT_TRUE(saved && !saved->isEmpty());
    EXPECT_EQ(saved->first()[u"id"].toString(), u"00000000-0000-4000-8000-000000000002"_s);
}

TEST(App, SelfTestWritesAPickedFileListOnOneLine)
{
    QTemporaryDir home;
    QDir().mkpath(home.path() + u"/own"_s);
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    // In a raw string the \n between the paths stays a backslash and an n, which the JSON parser
    // then turns into a real line break.
    history.write(R"([{"id":"00000000-0000-4000-8000-000000000001","kind":"text","text":"newest",)"
                  R"("date":"2026-12-16T10:00:03Z","pinned":false,"hash":"t:1"},)"
                  R"({"id":"00000000-0000-4000-8000-000000000002","kind":"files",)"
                  R"("text":"/etc/hosts\n/etc/passwd","date":"2026-12-16T10:00:02Z",)"
                  R"("pinned":false,"hash":"f:2"}])");
    history.close();

    Program program(home, true, {{u"KESTROVA_AUTOTEST"_s, u"1"_s}});
    ASSERT_TRUE(program.process().waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(program.process().readAllStandardOutput())
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    // Here \\n stands for a printed backslash and n. Were the line break printed as it is,
    // "/etc/passwd" would begin a sixth line and the count above would fail.
    EXPECT_TRUE(lines[4].startsWith(
        u"AUTOTEST closed, clipboard=/etc/hosts\\n/etc/passwd state=closed shown=false"_s))
        << lines[4].toStdString();
}

} // namespace
