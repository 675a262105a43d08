#include "app/AppDelegate.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setDesktopFileName(QStringLiteral("kestrova"));
    // A tray agent: closing any window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Each data folder of its own may run beside the others.
    SingleInstance instance;
    if (!qEnvironmentVariableIsSet("KESTROVA_DATA_DIR") && !instance.acquire())
        return 0;

    AppDelegate delegate;
    TerminationSignals signals;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     &AppDelegate::applicationWillTerminate);
    // A logout must not lose the last change waiting for its delayed save.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate,
                     [&delegate](QSessionManager&) { delegate.applicationWillTerminate(); });
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}
