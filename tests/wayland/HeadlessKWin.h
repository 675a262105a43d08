// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PrivateBus.h"
#include "WaylandSession.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <memory>
#include <sys/stat.h>

// KDE's compositor on a virtual output, with its shortcut service, on a
// session bus of the test's own. The agent's desktop entry, naming the
// built agent, lets it type the paste keys as an installed one would.
class HeadlessKWin : public WaylandSession
{
protected:
    void SetUp() override
    {
        for (const QString& tool : {u"kwin_wayland"_s, u"dbus-daemon"_s, u"wl-copy"_s}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool.toStdString() << " is not installed";
        }
        m_runtime = m_runtimeDir.path();
        ::chmod(m_runtime.toUtf8().constData(), 0700);
        m_privateBus = std::make_unique<PrivateBus>();
        m_bus = m_privateBus->address();
        ASSERT_FALSE(m_bus.isEmpty());

        QFile entry(QStringLiteral(AGENT_DESKTOP_ENTRY));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QString applications = m_home.path() + u"/share/applications"_s;
        ASSERT_TRUE(QDir().mkpath(applications));
        QFile installed(applications + u"/kestrova-agent.desktop"_s);
        ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
        installed.write(entry.readAll().replace("@agent_path@", KESTROVA_AGENT));
        installed.close();

        // A copy: the packaged program carries a file capability that a
        // container may not grant, and then does not start at all.
        const QString kwin = m_runtime + u"/kwin_wayland"_s;
        ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(u"kwin_wayland"_s), kwin));
        QProcessEnvironment environment;
        environment.insert(u"PATH"_s, qEnvironmentVariable("PATH"));
        environment.insert(u"HOME"_s, m_home.path());
        environment.insert(u"XDG_DATA_HOME"_s, m_home.path() + u"/share"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.path() + u"/config"_s);
        environment.insert(u"XDG_CACHE_HOME"_s, m_home.path() + u"/cache"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_runtime);
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_compositor.setProcessEnvironment(environment);
        m_compositor.setProcessChannelMode(QProcess::MergedChannels);
        m_compositor.start(kwin, {u"--virtual"_s, u"--no-lockscreen"_s, u"--width"_s, u"1920"_s,
                                  u"--height"_s, u"1080"_s, u"--socket"_s, u"wayland-kwin"_s});
        const QDBusConnection bus = m_privateBus->connection();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !socketName().isEmpty() &&
                       bus.interface()->isServiceRegistered(u"org.kde.kglobalaccel"_s);
            },
            15000))
            << m_compositor.readAll().toStdString();
    }

    void TearDown() override
    {
        WaylandSession::TearDown();
        m_privateBus.reset();
    }

    std::unique_ptr<PrivateBus> m_privateBus;
};
