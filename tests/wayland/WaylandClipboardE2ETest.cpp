// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "HeadlessSway.h"
#include "PrivateBus.h"

#include "platform/desktop/PortalHotKeys.h"
#include "platform/wayland/DataControl.h"

#include <QBuffer>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <list>

namespace {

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

// Runs wl_owner as a peer of the session until the test ends; its first
// line ("owning", "hoarding") says it is ready.
class Peers : public HeadlessSway
{
protected:
    void TearDown() override
    {
        endPeers();
        HeadlessSway::TearDown();
    }

    void endPeers()
    {
        for (QProcess& peer : m_peers)
            endProcess(peer);
    }

    void startPeer(const QStringList& arguments, const QByteArray& ready)
    {
        QProcess& peer = m_peers.emplace_back();
        peer.setProcessEnvironment(session());
        peer.start(QStringLiteral(WL_OWNER), arguments);
        QByteArray said;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                said += peer.readAllStandardOutput();
                return said.contains(ready);
            },
            10000))
            << said.toStdString() << peer.readAllStandardError().toStdString();
    }

    qsizetype printedSize()
    {
        return ran(QStringLiteral(KESTROVA_PROGRAM), {u"print"_s, u"1"_s}).value_or("").size();
    }

    std::list<QProcess> m_peers;
};

// Many sources write their content in one plain blocking loop and stop at
// the first failed write: all of it is recorded.
TEST_F(Peers, ASourceThatWritesPlainlyIsRecordedWhole)
{
    startProgram();
    for (const qsizetype size : {1'000'000, 5'000'000}) {
        startPeer({u"plain"_s, QString::number(size)}, "owning");
        EXPECT_TRUE(QTest::qWaitFor([&] { return printedSize() == size; }, 10000))
            << size << " bytes copied, " << printedSize() << " recorded";
    }
}

// Other programs reading our own content and never finishing cost a few
// descriptors and no thread each; the agent keeps answering and recording.
TEST_F(Peers, ReadersThatNeverReadCostTheAgentLittle)
{
    startProgram();
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"add"_s}, QByteArray(100'000, 'o')));
    ASSERT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"copy"_s, u"1"_s}));
    startPeer({u"hoard"_s, u"1100"_s}, "hoarding");
    const auto descriptors = [&] {
        return QDir(u"/proc/%1/fd"_s.arg(m_program.processId())).count();
    };
    EXPECT_LT(descriptors(), 200u);
    copy({}, "after the readers");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return command({u"list"_s}).contains(u"after the readers"_s); }, 5000));
}

// A source offering thousands of long types may make sway drop the
// clipboard connection (it cannot always send such an offer in one go):
// whether it does or not, the agent keeps answering and the next copy is
// recorded. (How a dropped connection is made again, and said once, is
// tested with the tests' own compositor, which drops a client when asked.)
TEST_F(Peers, CopiesAfterASourceOfThousandsOfTypesAreRecorded)
{
    startProgram();
    startPeer({u"types"_s, u"5000"_s}, "owning");
    QTest::qWait(500);
    EXPECT_TRUE(ran(QStringLiteral(KESTROVA_PROGRAM), {u"list"_s}).has_value());
    // Gone, as such a program soon is: other clients (wl-copy too) are sent
    // its offer as long as it owns the clipboard.
    endPeers();
    copy({}, "after the many types");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return command({u"list"_s}).contains(u"after the many types"_s); },
                        int(DataControl::lastReconnectPause.count()) + 5000));
}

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
        [&] {
            return command({u"list"_s, u"--json"_s}).contains(u"from the helper"_s);
        },
        5000));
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
// Keys typed on at once after Return land after the pasted text.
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
    ASSERT_TRUE(ran(u"wtype"_s, {u"-k"_s, u"Return"_s, u"xyz"_s}).has_value());
    QByteArray typed;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            typed += window.readAllStandardOutput();
            return typed.contains("alpha entryxyz");
        },
        5000))
        << typed.toStdString();
    window.kill();
    window.waitForFinished(3000);
}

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

// The session bus's tray watcher, as a desktop runs it; its host (the panel
// that draws the icons) comes when the test says.
class FakeTrayWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered MEMBER hostRegistered)
    Q_PROPERTY(int ProtocolVersion MEMBER protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems MEMBER items)

public:
    bool hostRegistered = false;
    int protocolVersion = 0;
    QStringList items;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& item) { items.append(item); }
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierHostRegistered();
    void StatusNotifierItemRegistered(const QString& item);
};

// A tray host that comes after the start still gets the icon, and none is
// tried before it comes (Qt's X11 tray, which Wayland lacks, only warns).
TEST_F(HeadlessSway, TheTrayIconComesWithAHostThatComesLater)
{
    if (QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    QDBusConnection connection = bus.connection();
    FakeTrayWatcher watcher;
    ASSERT_TRUE(connection.registerObject(u"/StatusNotifierWatcher"_s, &watcher,
                                          QDBusConnection::ExportAllContents));
    ASSERT_TRUE(connection.registerService(u"org.kde.StatusNotifierWatcher"_s));

    startProgram({{u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address()}});
    QTest::qWait(500);
    EXPECT_TRUE(watcher.items.isEmpty());
    watcher.hostRegistered = true;
    Q_EMIT watcher.StatusNotifierHostRegistered();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.items.isEmpty(); }, 5000));
    const QByteArray said = m_program.readAllStandardError();
    EXPECT_FALSE(said.contains("QObject::") || said.contains("qt.")) << said.toStdString();
}

// On KDE Plasma the hot key is the shortcut service's: Kestrova registers
// Super+Shift+V there, and a press of it toggles the panel.
TEST_F(HeadlessSway, TheShortcutServiceGivesTheHotKey)
{
    if (QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    QDBusConnection connection = bus.connection();
    FakeShortcutService service;
    ASSERT_TRUE(
        connection.registerObject(u"/kglobalaccel"_s, &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(connection.registerService(u"org.kde.kglobalaccel"_s));

    startProgram({{u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address()}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.keys.isEmpty(); }, 5000));
    EXPECT_EQ(service.registered.value(0), u"kestrova"_s);
    EXPECT_EQ(
        service.keys,
        QList<int>{QKeyCombination(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_V).toCombined()});

    expectPressesToggleThePanel([&] {
        QDBusMessage pressed = QDBusMessage::createSignal(u"/component/kestrova"_s,
                                                          u"org.kde.kglobalaccel.Component"_s,
                                                          u"globalShortcutPressed"_s);
        pressed << u"kestrova"_s << service.registered.value(1) << qlonglong(0);
        connection.send(pressed);
    });
}

// The desktop portal's GlobalShortcuts as far as Kestrova uses it: it makes
// the session at once, writes down what was bound, and has the version the
// program asks for.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)

public:
    explicit FakePortal(const QDBusConnection& connection) : m_connection(connection) {}
    uint version() const { return 1; }

    QString session;
    QList<PortalShortcut> bound;
    QStringList calls;

public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap& options)
    {
        calls << u"CreateSession"_s;
        const QString sender = message().service().mid(1).replace(u'.', u'_');
        const QString base = u"/org/freedesktop/portal/desktop/"_s;
        session = base + u"session/"_s + sender + u'/' +
                  options.value(u"session_handle_token"_s).toString();
        const QString request =
            base + u"request/"_s + sender + u'/' + options.value(u"handle_token"_s).toString();
        QDBusMessage response =
            QDBusMessage::createSignal(request, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        response << uint(0) << QVariantMap{{u"session_handle"_s, session}};
        m_connection.send(response);
        return QDBusObjectPath(request);
    }
    QDBusObjectPath BindShortcuts(const QDBusObjectPath&, const QList<PortalShortcut>& shortcuts,
                                  const QString&, const QVariantMap&)
    {
        bound = shortcuts;
        return QDBusObjectPath(u"/org/freedesktop/portal/desktop/request/bound"_s);
    }

private:
    QDBusConnection m_connection;
};

// The portal's registry of programs outside a sandbox, which learns their
// desktop entry's name before any other call.
class FakeHostRegistry : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.host.portal.Registry")

public:
    explicit FakeHostRegistry(FakePortal* portal) : QDBusAbstractAdaptor(portal), m_portal(*portal)
    {
    }

public Q_SLOTS:
    void Register(const QString& applicationId, const QVariantMap&)
    {
        m_portal.calls << u"Register "_s + applicationId;
    }

private:
    FakePortal& m_portal;
};

// Where the desktop portal offers global shortcuts (Hyprland, GNOME 48),
// Kestrova binds Super+Shift+V there, and the portal's Activated toggles
// the panel.
TEST_F(HeadlessSway, TheDesktopPortalGivesTheHotKey)
{
    if (QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    QDBusConnection connection = bus.connection();
    FakePortal portal(connection);
    new FakeHostRegistry(&portal);
    ASSERT_TRUE(connection.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal,
                                          QDBusConnection::ExportAllSlots |
                                              QDBusConnection::ExportAllProperties |
                                              QDBusConnection::ExportAdaptors));
    ASSERT_TRUE(connection.registerService(u"org.freedesktop.portal.Desktop"_s));

    startProgram({{u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address()}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.bound.isEmpty(); }, 5000));
    EXPECT_EQ(portal.bound.value(0).properties.value(u"preferred_trigger"_s).toString(),
              u"SHIFT+LOGO+v"_s);
    EXPECT_EQ(portal.calls.mid(0, 2), QStringList({u"Register kestrova"_s, u"CreateSession"_s}));

    expectPressesToggleThePanel([&] {
        QDBusMessage activated =
            QDBusMessage::createSignal(u"/org/freedesktop/portal/desktop"_s,
                                       u"org.freedesktop.portal.GlobalShortcuts"_s, u"Activated"_s);
        activated << QVariant::fromValue(QDBusObjectPath(portal.session))
                  << portal.bound.value(0).id << qulonglong(0) << QVariantMap();
        connection.send(activated);
    });
}

} // namespace

#include "WaylandClipboardE2ETest.moc"
