// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Notch model and shelf figures.
#include "AllocationCounter.h"
#include "FakeClock.h"
#include "FakePlatform.h"
#include "history/ClipStore.h"
#include "notch/NotchController.h"
#include "notch/NotchModel.h"
#include "notch/PanelWindow.h"
#include "platform/null/NullAppIconSource.h"
#include "shelf/ShelfStore.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

using namespace Qt::StringLiterals;

namespace {

struct History
{
    History()
    {
        settings.set(u"maxItems"_s, 5000);
        for (int i = 0; i < 5000; ++i) {
            ClipItem item;
            item.id = QUuid::createUuid();
            item.text =
                u"Entry %1: the quick brown fox jumps over the lazy dog; съешь же ещё этих мягких булок"_s
                    .arg(i);
            item.app = u"Firefox"_s;
            item.hash = item.id.toString();
            item.date = clock.now();
            store.add(item);
        }
    }
    QTemporaryDir dir;
    Settings settings{dir.path() + u"/settings.json"};
    FakeClock clock;
    NullAppIconSource icons;
    ClipStore store{dir.path() + u"/data", settings, clock, icons};
    NotchModel model{store};
};

// One keystroke: the query alternates between `query` and `query` without
// its last letter, so every call filters anew (an unchanged query would be
// answered from the kept list).
void typeAndErase(benchmark::State& state, History& history, const QString& query)
{
    bool full = false;
    for (auto _ : state) {
        full = !full;
        history.model.setQuery(full ? query : query.chopped(1));
        benchmark::DoNotOptimize(history.model.visible());
    }
}

void BM_VisibleThreeLetters(benchmark::State& state)
{
    History history;
    typeAndErase(state, history, u"бул"_s);
}
BENCHMARK(BM_VisibleThreeLetters)->Unit(benchmark::kMillisecond);

// Nothing matches: every field of every entry is searched to its end.
void BM_VisibleThreeLettersNoMatch(benchmark::State& state)
{
    History history;
    typeAndErase(state, history, u"жзщ"_s);
}
BENCHMARK(BM_VisibleThreeLettersNoMatch)->Unit(benchmark::kMillisecond);

// One more entry of 10 MB (a log file), which no query here matches.
void BM_VisibleWithTenMegabyteEntry(benchmark::State& state)
{
    History history;
    const QString line = u"2026-03-14 09:26:53 INFO worker-7 request 4711 served in 12 ms\n"_s;
    ClipItem big;
    big.id = QUuid::createUuid();
    big.text = line.repeated(10'000'000 / line.size());
    big.hash = big.id.toString();
    big.date = history.clock.now();
    history.store.add(big);
    history.model.setQuery(u"ж"_s);
    benchmark::DoNotOptimize(history.model.visible()); // folds every text once
    typeAndErase(state, history, u"жзщ"_s);
}
BENCHMARK(BM_VisibleWithTenMegabyteEntry)->Unit(benchmark::kMillisecond);

void BM_VisibleEmptyQuery(benchmark::State& state)
{
    History history;
    for (auto _ : state)
        benchmark::DoNotOptimize(history.model.visible());
}
BENCHMARK(BM_VisibleEmptyQuery)->Unit(benchmark::kMillisecond);

// One pinned entry: the list has to be rebuilt with it on top. The oldest
// entry is copied again before every call, so the history always changed.
void BM_VisibleEmptyQueryOnePinned(benchmark::State& state)
{
    History history;
    history.store.togglePin(history.store.order()[2500]);
    for (auto _ : state) {
        state.PauseTiming();
        history.store.bump(history.store.order().last());
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.model.visible());
    }
}
BENCHMARK(BM_VisibleEmptyQueryOnePinned)->Unit(benchmark::kMillisecond);

// How long the main thread is held by a drop of a 20 MB picture.
void BM_AcceptBigPictureMainThread(benchmark::State& state)
{
    QImage noise(2600, 2600, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random->generate();
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    state.counters["pngMB"] = double(png.size()) / 1e6;
    QTemporaryDir dir;
    FakePasteboard pasteboard;
    FakeClock clock;
    ShelfStore shelf(dir.path(), pasteboard, clock);
    for (auto _ : state) {
        QMimeData data;
        data.setData(u"image/png"_s, png);
        QSignalSpy added(&shelf, &ShelfStore::itemsChanged);
        QElapsedTimer held;
        held.start();
        shelf.accept(data);
        state.SetIterationTime(double(held.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        added.wait(60000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AcceptBigPictureMainThread)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

class IdlePanel final : public PanelWindow
{
public:
    void setFrame(const QRectF&) override {}
    double opacity() const override { return 0; }
    void setOpacity(double) override {}
    void setIgnoresMouse(bool) override {}
    void setFocusable(bool) override {}
    bool isActive() const override { return false; }
    void activate() override {}
    void deactivate(std::function<void()> keyboardBack) override { keyboardBack(); }
    void raiseWindow() override {}
};

// One poll of the pointer while the panel is hidden and the pointer is away
// from the notch: the common case, 14 times a second for the life of the program.
void BM_TickHidden(benchmark::State& state)
{
    QTemporaryDir dir;
    Settings settings(dir.path() + u"/settings.json");
    FakeClock clock;
    NullAppIconSource icons;
    ClipStore store(dir.path() + u"/data", settings, clock, icons);
    FakePasteboard pasteboard;
    ShelfStore shelf(dir.path() + u"/data", pasteboard, clock);
    FakeScreens screens;
    ScreenInfo screen;
    screen.frame = QRectF(0, 0, 1920, 1080);
    screen.visibleFrame = QRectF(0, 28, 1920, 1052);
    screen.topInset = 28;
    screens.list = {screen};
    screens.mouse = QPointF(400, 600);
    IdlePanel panel;
    NotchModel model(store);
    NotchController controller(model, store, shelf, screens, panel, clock, settings);
    const long before = allocationCount();
    for (auto _ : state)
        controller.tick();
    state.counters["allocations"] = double(allocationCount() - before);
}
BENCHMARK(BM_TickHidden);

} // namespace
