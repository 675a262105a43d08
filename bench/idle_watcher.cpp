// Runs the clipboard watcher on the real display for the given seconds
// (default 60) with nothing being copied, then prints the CPU it used.
#include "base/Clock.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "platform/PlatformServices.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

// User plus system time of the whole process, all threads included, so the difference of two calls
// gives the CPU spent between them.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    // Declared before the store, so the folder is removed only after the store is destroyed.
    QTemporaryDir dir;
    SystemClock clock;
    PlatformServices services = PlatformServices::create();
    Settings settings(dir.path() + u"/settings.json");
    ClipStore store(dir.path() + u"/data", settings, clock, *services.appIcons);
    ClipboardWatcher watcher(store, *services.pasteboard, *services.workspace, clock);
    watcher.start();
    // Taken after the setup and the watcher's start, to keep their cost out of the result.
    const double start = cpuSeconds();
    // Fires only once exec() runs below; main's locals, captured by reference, are still alive
    // then. 0.03 s used in 60 s prints as 0.050 %.
    QTimer::singleShot(seconds * 1000, &app, [&] {
        const double used = cpuSeconds() - start;
        std::printf("idle watcher: %.3f s CPU in %d s (%.3f %% of one core)\n", used, seconds,
                    100.0 * used / seconds);
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
