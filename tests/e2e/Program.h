// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the built program under the X server that scripts/test starts.

#include "EndProcess.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace e2e {

using namespace Qt::StringLiterals;

// One run of the real program with its own folders.
class Program
{
public:
    Program(const QTemporaryDir& home, bool ownDataFolder,
            const QList<std::pair<QString, QString>>& extraEnvironment = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config");
        environment.insert(u"XDG_DATA_HOME"_s, home.path() + u"/data");
        environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
        environment.insert(u"KESTROVA_LANG"_s, u"en"_s);
        if (ownDataFolder)
            environment.insert(u"KESTROVA_DATA_DIR"_s, home.path() + u"/own");
        else
            environment.remove(u"KESTROVA_DATA_DIR"_s);
        for (const auto& [name, value] : extraEnvironment)
            environment.insert(name, value);
        m_process.setProcessEnvironment(environment);
        // A pointer resting on the top centre would open the panel by hover.
        QProcess::execute(u"xdotool"_s, {u"mousemove"_s, u"10"_s, u"700"_s});
        m_process.start(QStringLiteral(KESTROVA_PROGRAM), {});
        m_process.waitForStarted(5000);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { endProcess(m_process); }
    QProcess& process() { return m_process; }
    // The environment the program runs in, for commands sent to it.
    QProcessEnvironment environment() const { return m_process.processEnvironment(); }

private:
    QProcess m_process;
};

// A number from the environment, for the soaks' knobs.
inline int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

inline bool run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

// What a helper program (xdotool, xclip) prints on standard output.
inline QString printed(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words tesseract reads in a picture, in its `languages` ("eng+rus").
inline QString readText(const QString& png, const QString& languages = u"eng"_s)
{
    QProcess tesseract;
    tesseract.start(u"tesseract"_s, {png, u"-"_s, u"-l"_s, languages});
    tesseract.waitForFinished(60000);
    return QString::fromUtf8(tesseract.readAllStandardOutput()).simplified();
}

// Whether the peek (or the open panel) is showing: the panel window is mapped.
inline bool panelShown()
{
    return !printed(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Kestrova$"_s})
                .trimmed()
                .isEmpty();
}

inline QString activeWindowName()
{
    return printed(u"xdotool"_s, {u"getactivewindow"_s, u"getwindowname"_s}).trimmed();
}

inline bool xdotool(const QStringList& arguments)
{
    return run(u"xdotool"_s, arguments);
}

inline QStringList at(QPoint p)
{
    return {QString::number(p.x()), QString::number(p.y())};
}

// Moves the pressed pointer in steps, as a hand would.
inline void glide(QPoint from, QPoint to, int steps = 8)
{
    for (int step = 1; step <= steps; ++step) {
        QTest::qWait(60);
        xdotool(QStringList{u"mousemove"_s} + at(from + (to - from) * step / steps));
    }
}

// The window that has the X input focus, which typed keys go to.
inline QString focusedWindowName()
{
    return printed(u"xdotool"_s, {u"getwindowfocus"_s, u"getwindowname"_s}).trimmed();
}

// Presses the hot key until the panel has the keyboard focus.
inline bool openPanel()
{
    return QTest::qWaitFor(
        [] {
            xdotool({u"key"_s, u"super+shift+v"_s});
            return QTest::qWaitFor([] { return focusedWindowName() == u"Kestrova"; }, 1500);
        },
        20000);
}

// Copies until the program peeks, which shows it records the clipboard (and
// has grabbed the hot key, which launch does first), then waits for the
// peek to end.
inline bool waitUntilRecording()
{
    return QTest::qWaitFor(
               [] {
                   run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, "warm up");
                   return QTest::qWaitFor(panelShown, 1000);
               },
               20000) &&
           QTest::qWaitFor([] { return !panelShown(); }, 5000);
}

struct Outcome
{
    int status = -1;
    QString out;
    QString err;
};

// One `kestrova ARGUMENTS` in `environment`, with `input` on standard input;
// `wrapper` is a command line the program runs under.
inline Outcome kestrova(const QProcessEnvironment& environment, const QStringList& arguments,
                        const QByteArray& input = {}, const QString& wrapper = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (wrapper.isEmpty()) {
        process.start(QStringLiteral(KESTROVA_PROGRAM), arguments);
    } else {
        QStringList wrapped = wrapper.split(u' ');
        const QString program = wrapped.takeFirst();
        process.start(program, wrapped + QStringList{QStringLiteral(KESTROVA_PROGRAM)} + arguments);
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(10000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline QString clipboard()
{
    return printed(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s});
}

// Presses the left button at `from`, moves to `to` as a hand would, lets go.
inline bool drag(QPoint from, QPoint to)
{
    if (!xdotool(QStringList{u"mousemove"_s} + at(from) + QStringList{u"mousedown"_s, u"1"_s}))
        return false;
    glide(from, to);
    QTest::qWait(300);
    return xdotool({u"mouseup"_s, u"1"_s});
}

// Warnings Qt prints when painting goes wrong.
inline bool paintWarnings(const QByteArray& standardError)
{
    return standardError.contains("QPainter") || standardError.contains("QWidgetEffectSource");
}

} // namespace e2e
