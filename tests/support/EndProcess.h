// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>

// Ends a process a test started: asked first (SIGTERM), so that it removes
// its own sockets and lock files, killed only when it does not end.
inline void endProcess(QProcess& process, int ms = 3000)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished(ms);
    }
}
