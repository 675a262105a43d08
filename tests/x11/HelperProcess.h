// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EndProcess.h"

#include <QByteArrayList>
#include <QProcess>
#include <QTest>

// Another X client (the x11_helper program) for as long as the test runs.
class HelperProcess
{
public:
    explicit HelperProcess(const QStringList& arguments)
    {
        m_process.start(QStringLiteral(X11_HELPER), arguments);
        m_process.waitForStarted(5000);
    }
    ~HelperProcess() { endProcess(m_process); }
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Waits until the helper prints `line`, letting the event loop run.
    bool waitForLine(const QByteArray& line, int ms = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                while (m_process.canReadLine()) {
                    m_said.append(m_process.readLine().trimmed());
                    if (m_said.last() == line)
                        return true;
                }
                return false;
            },
            ms);
    }

    // Every line the helper has printed so far, for a failure's message.
    std::string said() const { return m_said.join(" | ").toStdString(); }

    // How many times the helper prints `line` within `ms`, letting the event loop run.
    int countLines(const QByteArray& line, int ms)
    {
        int count = 0;
        (void)QTest::qWaitFor(
            [&] {
                while (m_process.canReadLine()) {
                    if (m_process.readLine().trimmed() == line)
                        ++count;
                }
                return false;
            },
            ms);
        return count;
    }

private:
    QProcess m_process;
    QByteArrayList m_said;
};
