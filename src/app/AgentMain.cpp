// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppDelegate.h"
#include "app/LaunchOptions.h"
#include "app/SessionChoice.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "base/Lang.h"
#include "cli/AgentSocket.h"
#include "cli/CommandHelp.h"
#include "history/DataFolder.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <unistd.h>
#include <utility>

// The agent, started by `kestrova` without a command.
int main(int argc, char* argv[])
{
    if (argc > 1) {
        std::fputs("kestrova-agent takes no arguments: commands go to kestrova\n", stderr);
        return 2;
    }
    LaunchOptions options = LaunchOptions::fromEnvironment();
    Lang::setOverride(options.language);

    // A snapshot is drawn offscreen and needs no display server.
    const SessionChoice::Choice session =
        options.snapshotPath ? SessionChoice::Choice{}
                             : SessionChoice::choose(SessionChoice::facts(options.platform));
    if (session.platform == SessionChoice::Platform::none) {
        std::fputs(SessionChoice::text(session.note).toUtf8().constData(), stderr);
        return 1;
    }
    SessionChoice::apply(session);

    QApplication app(argc, argv);
    SessionChoice::started();
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("kestrova"));
    // A tray agent: closing any window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Each data folder of its own may run beside the others; a normal start
    // runs only alone.
    SingleInstance instance;
    const bool onTerminal = ::isatty(STDOUT_FILENO) == 1;
    if (options.dataDir) {
        instance.announce();
    } else if (!instance.acquire()) {
        if (onTerminal)
            std::fputs(CommandHelp::alreadyRunningLine().toUtf8().constData(), stdout);
        return 0;
    }

    // Two agents on one data folder would undo each other's saves and deletions.
    const QString dataDir = DataFolder::resolve(Settings::standard(), options.dataDir);
    if (!options.snapshotPath && !instance.lockDataFolder(dataDir)) {
        std::fputs(CommandHelp::dataFolderTakenLine(dataDir).toUtf8().constData(), stdout);
        return 0;
    }

    const QString socketPath = AgentSocket::path(options.dataDir);
    AppDelegate delegate(dataDir, socketPath, std::move(options));
    TerminationSignals signals;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::saveNow);
    // A logout must not lose the last change waiting for its delayed save.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate,
                     [&delegate](QSessionManager&) { delegate.saveNow(); });
    QTimer::singleShot(0, &delegate, &AppDelegate::start);
    // A sign of life for whoever started it by hand, even without a tray.
    if (onTerminal)
        std::fputs(CommandHelp::startLine().toUtf8().constData(), stdout);
    std::fputs(SessionChoice::text(session.note).toUtf8().constData(), stderr);
    return QApplication::exec();
}
