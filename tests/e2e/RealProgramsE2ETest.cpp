// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// With real desktop programs from Debian: a GTK file manager and xterm.
#include "Program.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// A program of another maker, run for as long as the test runs.
class Other
{
public:
    // HOME and the configuration folder lie in the test's own folder, so the user's settings do
    // not affect the run. This waits for the process only; placeWindow waits for its window.
    Other(const QString& program, const QStringList& arguments, const QTemporaryDir& home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config"_s);
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(home.path());
        m_process.start(program, arguments);
        m_process.waitForStarted(5000);
    }
    // Declare the object after `home` in a test: it is then destroyed first, and the process ends
    // before its folder is removed.
    ~Other() { endProcess(m_process); }
    Other(const Other&) = delete;
    Other& operator=(const Other&) = delete;

private:
    QProcess m_process;
};

// Waits for a visible window of `windowClass`, puts it at `frame` and
// gives it the focus.
bool placeWindow(const QString& windowClass, QRect frame)
{
    QString id;
    const bool found = QTest::qWaitFor(
        [&] {
            QProcess search;
            search.start(u"xdotool"_s,
                         {u"search"_s, u"--onlyvisible"_s, u"--class"_s, windowClass});
            search.waitForFinished(5000);
            // The search may print several ids, one to a line, and the first is taken. No output
            // leaves the id empty, which means another try.
            id = QString::fromUtf8(search.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
            return !id.isEmpty();
        },
        15000);
    // The order matters: the window is activated last, and --sync waits until it is active, so a
    // panel opened next has it in front.
    return found &&
           xdotool({u"windowmove"_s, id, QString::number(frame.x()), QString::number(frame.y())}) &&
           xdotool({u"windowsize"_s, id, QString::number(frame.width()),
                    QString::number(frame.height())}) &&
           xdotool({u"windowactivate"_s, u"--sync"_s, id});
}

// `entries` is the whole JSON array, brackets included. The images folder is made here because
// saving a picture does not create it.
void writeHistory(const QTemporaryDir& home, const QByteArray& entries)
{
    QDir().mkpath(home.path() + u"/own/images"_s);
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(entries);
}

// Use one digit from 1 to 9, as it completes the id and sets the seconds: 1 gives 10:00:08, 2
// gives 10:00:07, so lower numbers are newer. `text` goes in unescaped and must hold no quotes or
// backslashes.
QByteArray textEntry(int number, const char* text)
{
    return R"({"id":"00000000-0000-4000-8000-00000000000)" + QByteArray::number(number) +
           R"(","kind":"text","text":")" + text + R"(","date":"2026-12-16T10:00:0)" +
           QByteArray::number(9 - number) + R"(Z","pinned":false,"hash":"t:)" +
           QByteArray::number(number) + R"("})";
}

// After a drop on another program, a command must still be able to put a clip on the clipboard.
TEST(RealPrograms, WritesKeepWorkingAfterAPictureRowIsDroppedOnTheFileManager)
{
    if (QStandardPaths::findExecutable(u"pcmanfm"_s).isEmpty())
        GTEST_SKIP() << "pcmanfm is not installed";
    QTemporaryDir home;
    writeHistory(home, "[" + textEntry(1, "written after the drop") +
                           R"(,{"id":"00000000-0000-4000-8000-000000000002","kind":"image",)"
                           R"("imageName":"red.png","imageSize":[40,30],)"
                           R"("date":"2026-12-16T10:00:01Z","pinned":false,"hash":"i:2"}])");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(home.path() + u"/own/images/red.png"_s));
    const QString folder = home.path() + u"/folder"_s;
    QDir().mkpath(folder);

    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    Other files(u"pcmanfm"_s, {folder}, home);
    ASSERT_TRUE(placeWindow(u"pcmanfm"_s, {100, 450, 800, 500}));

    // Rows after the warm-up copy: the text, then the picture.
    ASSERT_TRUE(openPanel());
    QTest::qWait(600);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int rowX = screen.center().x() - 346 + 100;
    // The row centre is 24 + 48 + 2 + 92 + 22 = 188 down, in the third row. The drop point lies
    // inside the frame given to the file manager above.
    ASSERT_TRUE(drag({rowX, 24 + 48 + 2 + 46 * 2 + 22}, {500, 750}));
    // The file manager copies after the button is let go, so the file's arrival shows that the
    // drop was carried through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder + u"/red.png"_s); }, 5000));
    xdotool({u"key"_s, u"Escape"_s});
    QTest::qWait(500);

    // Entries are counted from 1 here: the warm-up copy is 1 and the text is 2.
    const Outcome copied = kestrova(program.environment(), {u"copy"_s, u"2"_s});
    EXPECT_EQ(copied.status, 0) << copied.err.toStdString();
    // The exit status tells only how the command ended; reading through xclip shows that another
    // program gets the text.
    EXPECT_TRUE(QTest::qWaitFor([] { return clipboard() == u"written after the drop"; }, 5000))
        << clipboard().toStdString();
}

// xterm asks for the paste's content after its keys: keys typed right
// after Return still land after the pasted text.
TEST(RealPrograms, APickIsPastedIntoXterm)
{
    if (QStandardPaths::findExecutable(u"xterm"_s).isEmpty())
        GTEST_SKIP() << "xterm is not installed";
    QTemporaryDir home;
    writeHistory(home, "[" + textEntry(1, "pasted into xterm") + "]");
    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    const QString out = home.path() + u"/out.txt"_s;
    // The shell writes what is typed in the terminal to a file the test can read. The single
    // quotes keep a path with spaces whole.
    Other terminal(u"xterm"_s, {u"-e"_s, u"sh"_s, u"-c"_s, u"cat > '"_s + out + u"'"_s}, home);
    ASSERT_TRUE(placeWindow(u"xterm"_s, {100, 450, 700, 400}));

    ASSERT_TRUE(openPanel());
    // "xterm" occurs in the stored clip but not in "warm up", so Return picks the right one.
    ASSERT_TRUE(xdotool({u"type"_s, u"--delay"_s, u"40"_s, u"xterm"_s}));
    // One xdotool call sends Return and the letters with no delay, so they come while the paste
    // may still be under way.
    ASSERT_TRUE(xdotool({u"key"_s, u"Return"_s, u"type"_s, u"--delay"_s, u"0"_s, u"XYZ"_s}));
    // The line reaches cat once it ends.
    QTest::qWait(800);
    ASSERT_TRUE(xdotool({u"key"_s, u"Return"_s}));
    // Kept outside the lambda so that a failure prints the last content read.
    QByteArray got;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(out);
            got = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            // The exact match covers order and loss together: letters before the paste, a missing
            // letter or a second line would all fail.
            return got == "pasted into xtermXYZ\n";
        },
        5000))
        << got.toStdString();
}

} // namespace
