// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Clipboard watcher figures on an in-memory clipboard.
#include "AllocationCounter.h"
#include "FakeClock.h"
#include "FakePlatform.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "platform/null/NullAppIconSource.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

using namespace Qt::StringLiterals;

namespace {

// Times the clipboard watcher by calling its check() directly on a fake clipboard. Setup declares
// the watcher last, after the store, pasteboard, workspace and clock it is built from.
struct Setup
{
    QTemporaryDir dir;
    Settings settings{dir.path() + u"/settings.json"};
    FakeClock clock;
    NullAppIconSource icons;
    ClipStore store{dir.path() + u"/data", settings, clock, icons};
    FakePasteboard pasteboard;
    FakeWorkspace workspace;
    ClipboardWatcher watcher{store, pasteboard, workspace, clock};
};

void BM_PollWithoutChange(benchmark::State& state)
{
    Setup setup;
    // Read after the setup, so only the loop is counted. The counter is the total over all
    // iterations, not a figure per check.
    const long before = allocationCount();
    for (auto _ : state)
        setup.watcher.check();
    state.counters["allocations"] = double(allocationCount() - before);
}
BENCHMARK(BM_PollWithoutChange);

void BM_Record10MBText(benchmark::State& state)
{
    Setup setup;
    // 655,360 repeats of 16 characters make 10,485,760 characters, which take twice as many bytes
    // in a QString.
    const QString base = u"0123456789abcdef"_s.repeated(10 * 1024 * 1024 / 16);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The changing number makes each text differ from the last; building it stays outside the
        // timing.
        setup.pasteboard.offer({.string = base + QString::number(round++)});
        state.ResumeTiming();
        setup.watcher.check();
    }
}
BENCHMARK(BM_Record10MBText)->Unit(benchmark::kMillisecond);

} // namespace
