// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WaylandSession.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <sys/stat.h>

// sway refuses to run as root; the tests run it as nobody then.
inline constexpr uint nobody = 65534;

// A headless sway with nothing on it.
class HeadlessSway : public WaylandSession
{
protected:
    void SetUp() override
    {
        for (const QString& tool :
             {u"sway"_s, u"wl-copy"_s, u"wl-paste"_s, u"setpriv"_s, u"grim"_s}) {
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
        sway.insert(u"WLR_HEADLESS_OUTPUTS"_s, QString::number(m_outputs));
        m_compositor.setProcessEnvironment(sway);
        // One output of a known colour, for probing what is drawn over it.
        QFile config(m_runtime + u"/config"_s);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // No Xwayland: the session is Wayland only, and an X server would put
        // its lock and socket in the shared /tmp.
        config.write("xwayland disable\noutput * resolution 1920x1080 bg " +
                     QByteArray(background) + " solid_color\n");
        config.close();
        const QStringList command = {u"sway"_s, u"-c"_s, config.fileName()};
        if (root)
            m_compositor.start(
                u"setpriv"_s,
                QStringList{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s} + command);
        else
            m_compositor.start(command.first(), command.mid(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !socketName().isEmpty(); }, 10000))
            << m_compositor.readAllStandardError().toStdString();
        // A runtime folder of nobody's is not the program's own: Qt would make
        // one in /tmp instead. The session gets a private one, as on a
        // desktop, with sway's socket linked into it.
        if (root) {
            const QString own = m_home.path() + u"/runtime"_s;
            ASSERT_EQ(::mkdir(QFile::encodeName(own).constData(), 0700), 0);
            ASSERT_TRUE(QFile::link(m_runtime + u'/' + socketName(), own + u'/' + socketName()));
            m_runtime = own;
        }
    }

    // The colour of the screen at `point`, read with grim; invalid when it
    // cannot be read.
    QColor colourAt(QPoint point) const
    {
        const auto shot =
            ran(u"grim"_s, {u"-g"_s, u"%1,%2 1x1"_s.arg(point.x()).arg(point.y()), u"-"_s});
        const QImage image = QImage::fromData(shot.value_or(QByteArray()));
        return image.isNull() ? QColor() : image.pixelColor(0, 0);
    }
    // Whether the panel's black covers `point`: far darker than the desktop.
    bool panelAt(QPoint point) const
    {
        const QColor colour = colourAt(point);
        return colour.isValid() && colour.lightness() < 40;
    }
    bool desktopAt(QPoint point) const { return colourAt(point) == QColor(background); }

    // Two presses of the hot key: the panel shows, then hides again.
    void expectPressesToggleThePanel(const std::function<void()>& press) const
    {
        ASSERT_FALSE(panelAt(inOpenPanel));
        press();
        EXPECT_TRUE(QTest::qWaitFor([&] { return panelAt(inOpenPanel); }, 5000));
        press();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panelAt(inOpenPanel); }, 5000));
    }

    // Inside the open panel, just within its left edge, where nothing but
    // its black is drawn.
    static constexpr QPoint inOpenPanel{617, 250};

    // Runs a sway command through its IPC socket, in sway's own folder.
    bool swaymsg(const QStringList& command) const
    {
        const QStringList sockets =
            QDir(m_runtimeDir.path()).entryList({u"sway-ipc.*.sock"_s}, QDir::System);
        if (sockets.isEmpty())
            return false;
        QProcess process;
        QProcessEnvironment environment = session();
        environment.insert(u"SWAYSOCK"_s, m_runtimeDir.path() + u'/' + sockets.first());
        process.setProcessEnvironment(environment);
        process.start(u"swaymsg"_s, command);
        return process.waitForFinished(5000) && process.exitCode() == 0;
    }

    // Outputs side by side, each 1920 x 1080; set before SetUp.
    int m_outputs = 1;

    static constexpr const char* background = "#2a7fd4";
};
