// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program natively on KDE's compositor: the clipboard through its
// data-control, the paste keys through the fake input its desktop entry asks
// for, the hot key through KDE's shortcut service.

#include "HeadlessKWin.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QKeyCombination>

namespace {

// Collects what the test window prints, letting the event loop run.
bool printed(QProcess& window, QByteArray& said, const QByteArray& line)
{
    return QTest::qWaitFor(
        [&] {
            said += window.readAllStandardOutput();
            return said.contains(line);
        },
        5000);
}

TEST_F(HeadlessKWin, ACopyIsRecordedAndAPickIsTypedIntoTheWindowInFront)
{
    QProcess window;
    startWindow(window);
    startProgram();

    copy({}, "copied on kde");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return command({u"list"_s}).contains(u"copied on kde"_s); }, 5000));
    // KDE's window list names the window in front as the copy's source.
    const QString listed = command({u"list"_s, u"--json"_s, u"--limit"_s, u"1"_s});
    EXPECT_TRUE(listed.contains(u"\"app\":\"x11_helper\""_s)) << listed.toStdString();

    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"add"_s}, "pasted on kde").has_value());
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"paste"_s, u"1"_s}).has_value());
    QByteArray said;
    EXPECT_TRUE(printed(window, said, "pasted on kde")) << said.toStdString();
    window.kill();
    window.waitForFinished(3000);
}

// Konsole reads a bare Ctrl+V as "insert the next key literally": a pick
// must reach it as its own paste keys, which KDE's window list tells.
TEST_F(HeadlessKWin, APickIsPastedIntoKonsole)
{
    if (QStandardPaths::findExecutable(u"konsole"_s).isEmpty())
        GTEST_SKIP() << "konsole is not installed";
    const QString received = m_home.path() + u"/received"_s;
    QProcess konsole;
    QProcessEnvironment environment = session();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    konsole.setProcessEnvironment(environment);
    konsole.start(u"konsole"_s, {u"--separate"_s, u"-e"_s, u"sh"_s, u"-c"_s,
                                 u"echo ready > \"$0\"; exec cat >> \"$0\""_s, received});
    ASSERT_TRUE(konsole.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(received); }, 15000))
        << konsole.readAllStandardError().toStdString();
    startProgram();

    ASSERT_TRUE(
        ran(QStringLiteral(KESTROVA_PROGRAM), {u"add"_s}, "pasted into konsole\n").has_value());
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"paste"_s, u"1"_s}).has_value());
    QByteArray got;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(received);
            got = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return got.contains("pasted into konsole");
        },
        5000))
        << got.toStdString();
    endProcess(konsole);
}

TEST_F(HeadlessKWin, TheHotKeyIsKdesShortcutAndTogglesThePanel)
{
    QProcess window;
    startWindow(window);
    startProgram();

    const QDBusConnection bus = m_privateBus->connection();
    QDBusMessage shortcut = QDBusMessage::createMethodCall(
        u"org.kde.kglobalaccel"_s, u"/kglobalaccel"_s, u"org.kde.KGlobalAccel"_s, u"shortcut"_s);
    shortcut << QStringList{u"kestrova"_s, u"toggle-1"_s, QString(), QString()};
    const QDBusReply<QList<int>> keys = bus.call(shortcut);
    ASSERT_TRUE(keys.isValid()) << keys.error().message().toStdString();
    EXPECT_EQ(
        keys.value(),
        QList<int>{QKeyCombination(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_V).toCombined()});

    // A second agent with a data folder of its own, started and ended, leaves
    // the hot key with the first.
    QProcessEnvironment beside = session();
    beside.insert(u"KESTROVA_DATA_DIR"_s, m_home.path() + u"/beside"_s);
    QProcess second;
    second.setProcessEnvironment(beside);
    second.start(QStringLiteral(KESTROVA_PROGRAM), {});
    ASSERT_TRUE(second.waitForStarted(5000));
    QProcess asked;
    const auto besideRuns = [&] {
        asked.setProcessEnvironment(beside);
        asked.start(QStringLiteral(KESTROVA_PROGRAM), {u"list"_s});
        return asked.waitForFinished(5000) && asked.exitCode() == 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(besideRuns, 10000));
    asked.start(QStringLiteral(KESTROVA_PROGRAM), {u"quit"_s});
    asked.waitForFinished(5000);
    ASSERT_TRUE(second.waitForFinished(5000));
    QDBusMessage active =
        QDBusMessage::createMethodCall(u"org.kde.kglobalaccel"_s, u"/component/kestrova"_s,
                                       u"org.kde.kglobalaccel.Component"_s, u"isActive"_s);
    const QDBusReply<bool> stillActive = bus.call(active);
    ASSERT_TRUE(stillActive.isValid()) << stillActive.error().message().toStdString();
    EXPECT_TRUE(stillActive.value()) << "the first agent's hot key must stay in force";

    // The service runs the shortcut as for a press: the panel opens and takes
    // the keyboard, and the second closes it and gives the keyboard back.
    QDBusMessage press =
        QDBusMessage::createMethodCall(u"org.kde.kglobalaccel"_s, u"/component/kestrova"_s,
                                       u"org.kde.kglobalaccel.Component"_s, u"invokeShortcut"_s);
    press << u"toggle-1"_s;
    QByteArray said = window.readAllStandardOutput();
    bus.call(press);
    EXPECT_TRUE(printed(window, said, "focus lost")) << said.toStdString();
    said.clear();
    bus.call(press);
    EXPECT_TRUE(printed(window, said, "focus back")) << said.toStdString();
    window.kill();
    window.waitForFinished(3000);
}

} // namespace
