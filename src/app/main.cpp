#include "base/Clock.h"
#include "base/Settings.h"
#include "history/ClipStore.h"
#include "history/DataFolder.h"
#include "platform/null/NullAppIconSource.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setDesktopFileName(QStringLiteral("kestrova"));
    // A tray agent: closing any window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    Settings& settings = Settings::standard();
    SystemClock clock;
    NullAppIconSource appIcons;
    ClipStore store(DataFolder::resolve(settings), settings, clock, appIcons);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &store, &ClipStore::saveNow);

    return QApplication::exec();
}
