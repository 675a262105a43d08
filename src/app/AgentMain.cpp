// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppDelegate.h"
#include "app/ImportAlone.h"
#include "app/LaunchOptions.h"
#include "app/SessionChoice.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "base/Lang.h"
#include "base/XdgPaths.h"
#include "cli/AgentSocket.h"
#include "cli/CommandHelp.h"
#include "history/DataFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSessionManager>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

// The agent, started by `kestrova` without a command.
int main(int argc, char* argv[])
{
    LaunchOptions options = LaunchOptions::fromEnvironment();
    Lang::setOverride(options.language);
    if (argc > 1 && std::strcmp(argv[1], "--import") == 0) {
        QCoreApplication app(argc, argv);
        Lang::refresh(); // a translator needs the application object
        return ImportAlone::run(QCoreApplication::arguments().mid(2), options);
    }
    if (argc > 1) {
        std::fputs("kestrova-agent takes no arguments: commands go to kestrova\n", stderr);
        return 2;
    }

    // A snapshot is drawn offscreen and needs no display server.
    const SessionChoice::Choice session =
        options.snapshotPath ? SessionChoice::Choice{}
                             : SessionChoice::choose(SessionChoice::facts(options.platform));
    if (session.platform == SessionChoice::Platform::none) {
        QCoreApplication core(argc, argv); // for the translator
        Lang::refresh();
        std::fputs(SessionChoice::text(session.note,
                                       CommandHelp::invocation(QString::fromLocal8Bit(argv[0])))
                       .toUtf8()
                       .constData(),
                   stderr);
        return 1;
    }
    SessionChoice::apply(session);

    QApplication app(argc, argv);
    Lang::refresh(); // a translator needs the application object
    SessionChoice::started();
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("kestrova"));
    // A tray agent: closing any window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Each data folder of its own may run beside the others; a normal start
    // runs only alone. The locks and the socket live only in a private folder.
    const std::optional<QString> runtime = XdgPaths::runtimeHome();
    if (!runtime) {
        std::fputs(
            (QStringLiteral("kestrova: ") + *AgentSocket::problem({}) + u'\n').toUtf8().constData(),
            stderr);
        return 1;
    }
    SingleInstance instance(*runtime);
    const bool onTerminal = ::isatty(STDOUT_FILENO) == 1;
    if (options.dataDir) {
        instance.announce();
    } else if (!instance.acquire()) {
        if (onTerminal)
            std::fputs(CommandHelp::alreadyRunningLine(
                           CommandHelp::invocation(QString::fromLocal8Bit(argv[0])))
                           .toUtf8()
                           .constData(),
                       stdout);
        return 0;
    }

    // Two agents on one data folder would undo each other's saves and deletions.
    const QString dataDir = DataFolder::resolve(Settings::standard(), options.dataDir);
    if (!options.snapshotPath) {
        switch (instance.lockDataFolder(dataDir)) {
        case SingleInstance::FolderLock::held:
            break;
        case SingleInstance::FolderLock::takenByAnother:
            std::fputs(CommandHelp::dataFolderTakenLine(dataDir).toUtf8().constData(), stdout);
            return 0;
        case SingleInstance::FolderLock::unavailable: {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            std::fprintf(stderr, "kestrova: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "AgentMain", "cannot lock the data folder %1: %2")
                                        .arg(dataDir, why)));
            return 1;
        }
        }
    }

    // An instance beside another (its own data folder) leaves the session's
    // hot key to the one that has it: registering it too would take it away.
    options.ownsHotKey = options.snapshotPath || instance.claimHotKey();
    const QString socketPath = AgentSocket::path(options.dataDir);
    AppDelegate delegate(dataDir, socketPath, std::move(options));
    TerminationSignals signals;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::quitting);
    // A logout must not lose the last change waiting for its delayed save.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate,
                     [&delegate](QSessionManager&) { delegate.saveNow(); });
    QTimer::singleShot(0, &delegate, &AppDelegate::start);
    std::fputs(
        SessionChoice::text(session.note, CommandHelp::invocation(QString::fromLocal8Bit(argv[0])))
            .toUtf8()
            .constData(),
        stderr);
    return QApplication::exec();
}
