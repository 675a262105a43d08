// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel on a headless sway as a user meets it, read back from the
// screen with grim.
#include "HeadlessSway.h"

namespace {

// Places the desktop must show beside and below the open panel.
constexpr QPoint besideOpenPanel(300, 250);
constexpr QPoint belowOpenPanel(960, 600);
// The open shape is 720 wide at the top centre: inside its left edge, and
// right of it beyond its shadow.
constexpr QPoint insideOpenPanelsLeftEdge(610, 200);
constexpr QPoint rightOfOpenPanel(1360, 200);

// A pointer of the compositor's seat, moved and pressed by the test. The
// headless seat has no pointer until it exists, and a client binds its own
// only once told one came: start it before the windows it is to press on, or
// a press may reach a client that has not bound one yet.
class Pointer
{
public:
    explicit Pointer(const QProcessEnvironment& session)
    {
        m_process.setProcessEnvironment(session);
        m_process.start(QStringLiteral(WL_POINTER), {});
        m_ready = m_process.waitForReadyRead(5000) && m_process.readLine().trimmed() == "ready";
    }
    ~Pointer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }
    bool ready() const { return m_ready; }
    // Each command once the compositor has taken it.
    bool send(const QByteArray& command)
    {
        m_process.write(command + '\n');
        return m_process.waitForReadyRead(3000) && m_process.readLine().trimmed() == "done";
    }
    bool move(int x, int y)
    {
        return send("move " + QByteArray::number(x) + ' ' + QByteArray::number(y));
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

TEST_F(HeadlessSway, ThePeekAndTheOpenPanelAreTheShapeAtTheTopCentre)
{
    startProgram();
    // No tray host here: Qt's X11 tray, which does not exist on Wayland,
    // must not be tried (it warns of a signal only X11 has).
    const QByteArray said = m_program.readAllStandardError();
    EXPECT_FALSE(said.contains("QObject::") || said.contains("qt.")) << said.toStdString();
    copy({}, "peeked on wayland");
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelAt({960, 12}); }, 3000));
    EXPECT_TRUE(desktopAt({600, 12}));
    EXPECT_TRUE(desktopAt({960, 120}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktopAt({960, 12}); }, 4000)); // the peek ends

    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"open"_s}).has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelAt(inOpenPanel); }, 3000));
    EXPECT_TRUE(desktopAt(besideOpenPanel));
    EXPECT_TRUE(desktopAt(belowOpenPanel));
    // The window a peek had, its own size, is not the one the panel opens in.
    EXPECT_TRUE(panelAt(insideOpenPanelsLeftEdge));
    EXPECT_TRUE(desktopAt(rightOfOpenPanel));

    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"close"_s}).has_value());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return desktopAt(inOpenPanel) && desktopAt({960, 12});
        },
        3000));
}

// A peek has a window of its own size; opened then, the panel is placed
// anew in the whole window.
TEST_F(HeadlessSway, APanelOpenedDuringAPeekIsTheWholeShapeAtTheTopCentre)
{
    startProgram();
    copy({}, "opened while peeking");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelAt({960, 12}); }, 3000));
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"open"_s}).has_value());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return panelAt(inOpenPanel) && panelAt(insideOpenPanelsLeftEdge); }, 3000));
    EXPECT_TRUE(desktopAt(rightOfOpenPanel));
    EXPECT_TRUE(desktopAt(besideOpenPanel));
    EXPECT_TRUE(desktopAt(belowOpenPanel));
}

// Keys typed right after the panel opens reach its search field, not the
// window in front; Escape closes the panel, and the keyboard is the
// window's again.
TEST_F(HeadlessSway, EscapeClosesThePanelAndGivesTheKeyboardBack)
{
    if (QStandardPaths::findExecutable(u"wtype"_s).isEmpty())
        GTEST_SKIP() << "wtype is not installed";
    QProcess window;
    startWindow(window);
    startProgram();
    window.readAllStandardOutput();

    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"open"_s}).has_value());
    ASSERT_TRUE(ran(u"wtype"_s, {u"typed into the panel"_s}).has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelAt(inOpenPanel); }, 3000));
    // The first Escape empties the search, the second closes.
    ASSERT_TRUE(ran(u"wtype"_s, {u"-k"_s, u"Escape"_s}).has_value());
    QTest::qWait(300);
    EXPECT_TRUE(panelAt(inOpenPanel));
    ASSERT_TRUE(ran(u"wtype"_s, {u"-k"_s, u"Escape"_s}).has_value());
    // Hidden once the notch at the top is gone too; the keyboard goes back then.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !panelAt(inOpenPanel) && !panelAt({960, 12});
        },
        3000));
    ASSERT_TRUE(ran(u"wtype"_s, {u"back"_s}).has_value());
    QByteArray typed;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            typed += window.readAllStandardOutput();
            return typed.contains("back");
        },
        3000));
    EXPECT_FALSE(typed.contains("typed")) << typed.toStdString();
    window.kill();
    window.waitForFinished(3000);
}

class HeadlessSwayTwoOutputs : public HeadlessSway
{
protected:
    HeadlessSwayTwoOutputs() { m_outputs = 2; }
};

// The program cannot see the pointer elsewhere than over its own windows:
// the panel opens on the output of the window in front.
TEST_F(HeadlessSwayTwoOutputs, ThePanelOpensOnTheOutputOfTheWindowInFront)
{
    ASSERT_TRUE(swaymsg({u"focus"_s, u"output"_s, u"right"_s}));
    QProcess window;
    startWindow(window);
    startProgram();
    const QPoint onTheSecond = inOpenPanel + QPoint(1920, 0);
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"open"_s}).has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelAt(onTheSecond); }, 3000));
    EXPECT_TRUE(desktopAt(inOpenPanel));
    window.kill();
    window.waitForFinished(3000);
}

TEST_F(HeadlessSway, APointerRestingAtTheTopCentreOpensThePanelAndLeavingClosesIt)
{
    startProgram();
    Pointer pointer(session());
    ASSERT_TRUE(pointer.ready());
    ASSERT_TRUE(pointer.move(960, 600));
    EXPECT_TRUE(desktopAt(inOpenPanel));
    ASSERT_TRUE(pointer.move(960, 8));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelAt(inOpenPanel); }, 3000));
    ASSERT_TRUE(pointer.move(960, 900));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktopAt(inOpenPanel); }, 3000));
}

// A drag from a Wayland window to the top centre opens the shelf, and the
// drop lands there.
TEST_F(HeadlessSway, SomethingDraggedToTheTopCentreLandsOnTheShelf)
{
    startProgram();
    Pointer pointer(session());
    ASSERT_TRUE(pointer.ready());
    QProcess source;
    QProcessEnvironment environment = session();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    source.setProcessEnvironment(environment);
    source.start(QStringLiteral(X11_HELPER), {u"dragsource"_s, u"0"_s, u"0"_s, u"800"_s, u"600"_s,
                                              u"text"_s, u"dropped on the shelf"_s});
    ASSERT_TRUE(source.waitForReadyRead(5000));
    // "ready" says only that it was shown: wait until it is on the output.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktopAt({960, 700}); }, 5000));

    ASSERT_TRUE(pointer.move(960, 700));
    ASSERT_TRUE(pointer.send("press"));
    for (const int y : {680, 600, 300, 100, 8}) {
        ASSERT_TRUE(pointer.move(960, y));
        QTest::qWait(50);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelAt(inOpenPanel); }, 3000));
    QTest::qWait(500); // seen open, as a hand would
    for (const int y : {150, 200}) {
        ASSERT_TRUE(pointer.move(960, y));
        QTest::qWait(200); // time for the shelf to answer that it takes the drop
    }
    ASSERT_TRUE(pointer.send("release"));

    QFile shelf(m_home.path() + u"/own/shelf/shelf.json"_s);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (!shelf.open(QIODevice::ReadOnly))
                return false;
            const bool landed = shelf.readAll().contains("dropped on the shelf");
            shelf.close();
            return landed;
        },
        3000))
        << source.readAllStandardOutput().toStdString();
    source.kill();
    source.waitForFinished(3000);
}

} // namespace
