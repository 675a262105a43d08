// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// History store figures with 5,000 text entries of about 100 characters
// (KESTROVA_BENCH_ENTRIES sets another number).
#include "FakeClock.h"
#include "SampleHistory.h"
#include "base/Clock.h"
#include "base/SaveQueue.h"
#include "history/ClipStore.h"
#include "history/HistoryFile.h"
#include "platform/null/NullAppIconSource.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

const int entryCount = benchEntries();

struct Fixture
{
    Fixture()
    {
        Settings(dir.path() + u"/settings.json").set(u"maxItems"_s, 1000000);
        QFile file(dir.path() + u"/history.json");
        file.open(QIODevice::WriteOnly);
        file.write(HistoryFile::encode(sampleHistory(entryCount)));
    }
    std::unique_ptr<ClipStore> open()
    {
        return std::make_unique<ClipStore>(dir.path(), Settings(dir.path() + u"/settings.json"),
                                           clock, icons);
    }
    QTemporaryDir dir;
    SystemClock clock;
    NullAppIconSource icons;
};

// Heap bytes in use: resident size would also count pages the allocator keeps
// from earlier work.
double heapBytes()
{
    return double(mallinfo2().uordblks + mallinfo2().hblkhd);
}

// From the database: the first open took the history file in.
void BM_LoadHistory(benchmark::State& state)
{
    Fixture fixture;
    fixture.open();
    for (auto _ : state) {
        auto store = fixture.open();
        benchmark::DoNotOptimize(store->count());
    }
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond);

void BM_DecodeOnly(benchmark::State& state)
{
    const QByteArray bytes = HistoryFile::encode(sampleHistory(entryCount));
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryFile::decode(bytes));
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

void BM_EncodeOnly(benchmark::State& state)
{
    const QList<ClipItem> items = sampleHistory(entryCount);
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryFile::encode(items));
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);

// One change on disk: the oldest entry moved to the front, one transaction.
void BM_SaveOneChange(benchmark::State& state)
{
    Fixture fixture;
    auto store = fixture.open();
    for (auto _ : state) {
        store->bump(store->order().last());
        store->saveNow();
    }
}
BENCHMARK(BM_SaveOneChange)->Unit(benchmark::kMillisecond);

// The main thread's share of a delayed save: the snapshot and handing it
// over. Encoding, writing and syncing happen on the save queue's thread.
void BM_SaveMainThread(benchmark::State& state)
{
    Fixture fixture;
    FakeClock clock;
    ClipStore store(fixture.dir.path(), Settings(fixture.dir.path() + u"/settings.json"), clock,
                    fixture.icons);
    for (auto _ : state) {
        state.PauseTiming();
        store.bump(store.order().last());
        state.ResumeTiming();
        clock.advance(std::chrono::milliseconds(400));
        state.PauseTiming();
        SaveQueue::waitForAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveMainThread)->Unit(benchmark::kMillisecond);

// Re-copies the entry at the given position; it moves to the front, so the
// next round finds the next one at the same place.
void BM_AddDuplicate(benchmark::State& state)
{
    Fixture fixture;
    auto store = fixture.open();
    const auto position = static_cast<qsizetype>(state.range(0));
    for (auto _ : state) {
        const ClipItem again = *store->record(store->order()[position]);
        benchmark::DoNotOptimize(store->add(again));
    }
}
BENCHMARK(BM_AddDuplicate)->Arg(10)->Arg(2500)->Arg(4999)->Unit(benchmark::kMicrosecond);

// The first start with an earlier version's history file: read, written to
// the new database with its search index.
void BM_ImportHistoryFile(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Fixture fixture;
        state.ResumeTiming();
        benchmark::DoNotOptimize(fixture.open()->count());
    }
}
BENCHMARK(BM_ImportHistoryFile)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_HeapOfLoadedHistory(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        const double before = heapBytes();
        auto store = fixture.open();
        state.counters["MB"] = (heapBytes() - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(store->count());
    }
}
BENCHMARK(BM_HeapOfLoadedHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
