// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EndProcess.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

// A Wayland session of the tests' own: the program started natively in it,
// the tools run in it, a Qt window for pastes. The compositor is the
// subclass's.
class WaylandSession : public testing::Test
{
protected:
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            command({u"quit"_s});
            m_program.waitForFinished(3000);
        }
        endProcess(m_program);
        // Its clients (wl-copy) end with it and remove what they made.
        endProcess(m_compositor);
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
        environment.insert(u"XDG_CACHE_HOME"_s, m_home.path() + u"/cache"_s);
        environment.insert(u"KESTROVA_DATA_DIR"_s, m_home.path() + u"/own"_s);
        environment.insert(u"KESTROVA_LANG"_s, u"en"_s);
        if (!m_bus.isEmpty())
            environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus);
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
    // Its output goes nowhere: written to a pipe nobody reads any more, a last
    // message would kill it before it removes its buffer in /tmp.
    void copy(const QStringList& arguments, const QByteArray& input)
    {
        auto* copier = new QProcess(&m_compositor);
        copier->setProcessEnvironment(session());
        copier->setStandardOutputFile(QProcess::nullDevice());
        copier->setStandardErrorFile(QProcess::nullDevice());
        copier->start(u"wl-copy"_s, arguments);
        copier->write(input);
        copier->closeWriteChannel();
        copier->waitForFinished(5000);
    }

    QTemporaryDir m_home;
    QTemporaryDir m_runtimeDir;
    QString m_runtime;
    QString m_bus; // a session bus for the compositor and the program, when there is one
    QProcess m_compositor;
    QProcess m_program;
};
