// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// sway refuses to run as root; the tests run it as nobody then.
constexpr uint nobody = 65534;

// A headless sway with nothing on it, and the program started natively on it.
class HeadlessSway : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString& tool : {u"sway"_s, u"wl-copy"_s, u"wl-paste"_s, u"setpriv"_s}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool.toStdString() << " is not installed";
        }
        // A folder of its own in /tmp: nobody cannot pass through the home folder.
        m_runtime = m_runtimeDir.path();
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(m_runtime.toUtf8().constData(), nobody, nobody), 0);
        }
        QProcessEnvironment sway;
        sway.insert(u"HOME"_s, m_runtime);
        sway.insert(u"PATH"_s, qEnvironmentVariable("PATH"));
        sway.insert(u"XDG_RUNTIME_DIR"_s, m_runtime);
        sway.insert(u"WLR_BACKENDS"_s, u"headless"_s);
        sway.insert(u"WLR_LIBINPUT_NO_DEVICES"_s, u"1"_s);
        sway.insert(u"WLR_RENDERER"_s, u"pixman"_s);
        m_sway.setProcessEnvironment(sway);
        const QStringList command = {u"sway"_s, u"-c"_s, u"/dev/null"_s};
        if (root)
            m_sway.start(u"setpriv"_s, QStringList{u"--reuid=65534"_s, u"--regid=65534"_s,
                                                   u"--clear-groups"_s} + command);
        else
            m_sway.start(command.first(), command.mid(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !socketName().isEmpty(); }, 10000))
            << m_sway.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            command({u"quit"_s});
            if (!m_program.waitForFinished(3000))
                m_program.kill();
        }
        m_sway.kill();
        m_sway.waitForFinished(3000);
    }

    QString socketName() const
    {
        const QStringList all = QDir(m_runtime).entryList({u"wayland-*"_s}, QDir::System);
        for (const QString& name : all) {
            if (!name.endsWith(u".lock"_s))
                return name;
        }
        return {};
    }

    // The session as a desktop gives it: Wayland only, no X11, no platform set.
    QProcessEnvironment session() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_runtime);
        environment.insert(u"WAYLAND_DISPLAY"_s, socketName());
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.path() + u"/config"_s);
        environment.insert(u"KESTROVA_DATA_DIR"_s, m_home.path() + u"/own"_s);
        environment.insert(u"KESTROVA_LANG"_s, u"en"_s);
        return environment;
    }

    void startProgram(const QList<std::pair<QString, QString>>& extra = {})
    {
        QProcessEnvironment environment = session();
        for (const auto& [name, value] : extra)
            environment.insert(name, value);
        m_program.setProcessEnvironment(environment);
        m_program.start(QStringLiteral(KESTROVA_PROGRAM), {});
        ASSERT_TRUE(m_program.waitForStarted(5000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return ran(QStringLiteral(KESTROVA_PROGRAM), {u"list"_s}).has_value(); }, 10000));
    }

    // Runs a tool in the session; its standard output, or nothing when it failed.
    std::optional<QByteArray> ran(const QString& tool, const QStringList& arguments,
                                  const QByteArray& input = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(session());
        process.start(tool, arguments);
        if (!input.isNull()) {
            process.write(input);
            process.closeWriteChannel();
        }
        if (!process.waitForFinished(5000) || process.exitCode() != 0)
            return std::nullopt;
        return process.readAllStandardOutput();
    }

    QString command(const QStringList& arguments) const
    {
        return QString::fromUtf8(ran(QStringLiteral(KESTROVA_PROGRAM), arguments).value_or(""));
    }

    // A Qt text field on Wayland, focused, printing its text on every change.
    void startWindow(QProcess& window) const
    {
        QProcessEnvironment environment = session();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        window.setProcessEnvironment(environment);
        window.start(QStringLiteral(X11_HELPER), {u"window"_s});
        ASSERT_TRUE(window.waitForStarted(5000));
        ASSERT_TRUE(window.waitForReadyRead(5000)); // "ready": mapped and focused
    }

    // Copies with wl-copy, which serves the clipboard until something replaces it.
    void copy(const QStringList& arguments, const QByteArray& input)
    {
        auto* copier = new QProcess(&m_sway);
        copier->setProcessEnvironment(session());
        copier->start(u"wl-copy"_s, arguments);
        copier->write(input);
        copier->closeWriteChannel();
        copier->waitForFinished(5000);
    }

    QTemporaryDir m_home;
    QTemporaryDir m_runtimeDir;
    QString m_runtime;
    QProcess m_sway;
    QProcess m_program;
};

QByteArray png()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct CopyCase
{
    const char* name;
    QStringList wlCopy;
    QByteArray input;
    QString listed; // what `kestrova list` shows of it
};

class WaylandCopies : public HeadlessSway, public testing::WithParamInterface<CopyCase>
{
};

TEST_P(WaylandCopies, AreRecorded)
{
    const CopyCase& c = GetParam();
    startProgram();
    copy(c.wlCopy, c.input);
    EXPECT_TRUE(QTest::qWaitFor([&] { return command({u"list"_s}).contains(c.listed); }, 5000))
        << command({u"list"_s}).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WaylandCopies,
    testing::Values(CopyCase{"Text", {}, "hello from wayland", u"hello from wayland"_s},
                    CopyCase{"Picture", {u"--type"_s, u"image/png"_s}, png(), u"Image 40×30"_s},
                    CopyCase{"Files",
                             {u"--type"_s, u"text/uri-list"_s},
                             "file:///etc/hostname\r\n",
                             u"hostname"_s}),
    CaseName());

// An owner that never answers, or dies while sending, costs that copy only:
// the program keeps answering, and the next copy is recorded.
class MisbehavingOwners : public HeadlessSway, public testing::WithParamInterface<const char*>
{
};

TEST_P(MisbehavingOwners, AreSkippedAndTheNextCopyIsRecorded)
{
    startProgram();
    QProcess owner;
    owner.setProcessEnvironment(session());
    owner.start(QStringLiteral(WL_OWNER), {QString::fromLatin1(GetParam())});
    // "owning"; the one that dies may be gone by then.
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            said += owner.readAllStandardOutput();
            return said.contains("owning");
        },
        5000));
    QTest::qWait(300);
    EXPECT_FALSE(command({u"list"_s}).contains(u"half of a cl"_s)); // the program answers
    copy({}, "after the misbehaving one");
    // The silent owner's answer times out after a second at most.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return command({u"list"_s}).contains(u"after the misbehaving one"_s); }, 5000));
    EXPECT_FALSE(command({u"list"_s}).contains(u"half of a cl"_s));
    owner.kill();
    owner.waitForFinished(3000);
}

INSTANTIATE_TEST_SUITE_P(Owners, MisbehavingOwners, testing::Values("silent", "dies"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param);
                         });

// A pick goes back on the Wayland clipboard, and reading it back is not a new copy.
TEST_F(HeadlessSway, APickIsOnTheClipboardForWaylandApplications)
{
    startProgram();
    copy({}, "first");
    copy({}, "second");
    ASSERT_TRUE(QTest::qWaitFor([&] { return command({u"list"_s}).contains(u"second"_s); }, 5000));
    EXPECT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"copy"_s, u"2"_s}).has_value());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ran(u"wl-paste"_s, {u"--no-newline"_s}).value_or("") == "first"; }, 5000));
    QTest::qWait(500);
    const QStringList rows = command({u"list"_s}).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 2) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.value(0).endsWith(u"first"_s)); // moved to the front
}

// With a Wayland window in front: a copy is recorded as that application's,
// and a pasted entry arrives in its text field through the virtual keyboard.
TEST_F(HeadlessSway, APasteReachesTheWindowInFront)
{
    QProcess window;
    startWindow(window);
    startProgram();

    copy({}, "from the helper");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return command({u"list"_s, u"--json"_s}).contains(u"from the helper"_s); }, 5000));
    EXPECT_TRUE(command({u"list"_s, u"--json"_s}).contains(u"x11_helper"_s))
        << command({u"list"_s, u"--json"_s}).toStdString();

    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"add"_s}, "pasted on wayland").has_value());
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"paste"_s, u"1"_s}).has_value());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.readAllStandardOutput().contains("pasted on wayland"); }, 5000));
    window.kill();
    window.waitForFinished(3000);
}

// The whole way of a pick: the panel opened from a script, an entry found
// by typing, Return; the entry lands in the window that was in front.
TEST_F(HeadlessSway, TypingInTheOpenPanelAndReturnPasteIntoTheWindowBefore)
{
    if (QStandardPaths::findExecutable(u"wtype"_s).isEmpty())
        GTEST_SKIP() << "wtype is not installed";
    QProcess window;
    startWindow(window);
    startProgram();
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"add"_s}, "alpha entry").has_value());
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"add"_s}, "beta entry").has_value());
    window.readAllStandardOutput();

    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"open"_s}).has_value());
    QTest::qWait(700); // shown and focused
    ASSERT_TRUE(ran(u"wtype"_s, {u"alp"_s}).has_value());
    QTest::qWait(300);
    ASSERT_TRUE(ran(u"wtype"_s, {u"-k"_s, u"Return"_s}).has_value());
    QByteArray typed;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            typed += window.readAllStandardOutput();
            return typed.contains("alpha entry");
        },
        5000))
        << typed.toStdString();
    window.kill();
    window.waitForFinished(3000);
}

// A session bus of the test's own.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(u"test"_s);
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
    const QString& address() const { return m_address; }
    QDBusConnection connection() const { return QDBusConnection::connectToBus(m_address, u"test"_s); }

private:
    QProcess m_daemon;
    QString m_address;
};

// KDE's shortcut service as far as Kestrova uses it: it writes down what was
// registered and answers every key as free.
class FakeShortcutService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KGlobalAccel")

public:
    QStringList registered;
    QList<int> keys;

public Q_SLOTS:
    void doRegister(const QStringList& action) { registered = action; }
    QList<int> setShortcut(const QStringList&, const QList<int>& wanted, uint)
    {
        keys = wanted;
        return wanted;
    }
    void setInactive(const QStringList&) {}
};

// On KDE Plasma the hot key is the shortcut service's: Kestrova registers
// Super+Shift+V there, and a press of it toggles the panel.
TEST_F(HeadlessSway, TheShortcutServiceGivesTheHotKey)
{
    if (QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty() ||
        QStandardPaths::findExecutable(u"swaymsg"_s).isEmpty())
        GTEST_SKIP() << "dbus-daemon or swaymsg is not installed";
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    QDBusConnection connection = bus.connection();
    FakeShortcutService service;
    ASSERT_TRUE(connection.registerObject(u"/kglobalaccel"_s, &service,
                                          QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(connection.registerService(u"org.kde.kglobalaccel"_s));

    startProgram({{u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address()}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.keys.isEmpty(); }, 5000));
    EXPECT_EQ(service.registered.value(0), u"kestrova"_s);
    EXPECT_EQ(service.keys,
              QList<int>{QKeyCombination(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_V).toCombined()});

    const QString swaySocket =
        QDir(m_runtime).entryInfoList({u"sway-ipc.*"_s}, QDir::System).value(0).filePath();
    const auto panelShown = [&] {
        return ran(u"swaymsg"_s, {u"-s"_s, swaySocket, u"-t"_s, u"get_tree"_s})
            .value_or("")
            .contains("\"name\": \"Kestrova\"");
    };
    const auto press = [&] {
        QDBusMessage pressed = QDBusMessage::createSignal(
            u"/component/kestrova"_s, u"org.kde.kglobalaccel.Component"_s,
            u"globalShortcutPressed"_s);
        pressed << u"kestrova"_s << service.registered.value(1) << qlonglong(0);
        connection.send(pressed);
    };
    ASSERT_FALSE(panelShown());
    press();
    EXPECT_TRUE(QTest::qWaitFor(panelShown, 5000));
    press();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panelShown(); }, 5000));
}

} // namespace

#include "WaylandClipboardE2ETest.moc"
