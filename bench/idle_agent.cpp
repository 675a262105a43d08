// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the clipboard watcher and the panel controller (hidden panel, pointer
// polling) on the real display for the given seconds (default 60) with
// nothing happening, then prints the CPU they used.
#include "base/Clock.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "notch/NotchController.h"
#include "window/PanelWidget.h"
#include "platform/PlatformServices.h"
#include "shelf/ShelfStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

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
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    QTemporaryDir dir;
    SystemClock clock;
    PlatformServices services = PlatformServices::create();
    Settings settings(dir.path() + u"/settings.json");
    ClipStore store(dir.path() + u"/data", settings, clock, *services.appIcons);
    ClipboardWatcher watcher(store, *services.pasteboard, *services.workspace, clock);
    watcher.start();
    ShelfStore shelf(dir.path() + u"/data", *services.pasteboard, clock);
    NotchModel model(store);
    PanelWidget panel(*services.workspace, *services.windowInput, model);
    NotchController controller(model, store, shelf, *services.screens, panel, clock, settings);
    connectPanel(panel, controller);
    const double start = cpuSeconds();
    QTimer::singleShot(seconds * 1000, &app, [&] {
        const double used = cpuSeconds() - start;
        std::printf("idle agent: %.3f s CPU in %d s (%.3f %% of one core)\n", used, seconds,
                    100.0 * used / seconds);
        QApplication::quit();
    });
    return QApplication::exec();
}
