// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

// sway refuses to run as root; the tests run it as nobody then.
inline constexpr uint nobody = 65534;

// A headless sway with nothing on it, and the program started natively on it.
class HeadlessSway : public testing::Test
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
        m_sway.setProcessEnvironment(sway);
        // One output of a known colour, for probing what is drawn over it.
        QFile config(m_runtime + u"/config"_s);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("output * resolution 1920x1080 bg " + QByteArray(background) +
                     " solid_color\n");
        config.close();
        const QStringList command = {u"sway"_s, u"-c"_s, config.fileName()};
        if (root)
            m_sway.start(u"setpriv"_s,
                         QStringList{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s} +
                             command);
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

    static constexpr const char* background = "#2a7fd4";

    QTemporaryDir m_home;
    QTemporaryDir m_runtimeDir;
    QString m_runtime;
    QProcess m_sway;
    QProcess m_program;
};
