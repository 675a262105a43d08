// History store figures with 5,000 text entries of about 100 characters.
#include "base/Clock.h"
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

constexpr int entryCount = 5000;

QString sampleText(int i)
{
    return u"Entry %1: the quick brown fox jumps over the lazy dog; съешь же ещё этих мягких булок %2"_s
        .arg(i)
        .arg(i * 7919);
}

QList<ClipItem> sampleItems()
{
    QList<ClipItem> items;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < entryCount; ++i) {
        ClipItem item;
        item.id = QUuid::createUuid();
        item.text = sampleText(i);
        item.date = start.addSecs(-i);
        item.app = u"Firefox"_s;
        item.appBundle = u"firefox"_s;
        item.hash = u"t:"_s + ClipStore::hash(item.text->toUtf8());
        items.append(item);
    }
    return items;
}

struct Fixture
{
    Fixture()
    {
        Settings(dir.path() + u"/settings.json").set(u"maxItems"_s, 5000);
        QFile file(dir.path() + u"/history.json");
        file.open(QIODevice::WriteOnly);
        file.write(HistoryFile::encode(sampleItems()));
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

void BM_LoadHistory(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        auto store = fixture.open();
        benchmark::DoNotOptimize(store->items().size());
    }
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond);

void BM_DecodeOnly(benchmark::State& state)
{
    const QByteArray bytes = HistoryFile::encode(sampleItems());
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryFile::decode(bytes));
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

void BM_EncodeOnly(benchmark::State& state)
{
    const QList<ClipItem> items = sampleItems();
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryFile::encode(items));
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);

void BM_SaveHistory(benchmark::State& state)
{
    Fixture fixture;
    auto store = fixture.open();
    for (auto _ : state)
        store->saveNow();
}
BENCHMARK(BM_SaveHistory)->Unit(benchmark::kMillisecond);

// Re-copies the entry at the given position; it moves to the front, so the
// next round finds the next one at the same place.
void BM_AddDuplicate(benchmark::State& state)
{
    Fixture fixture;
    auto store = fixture.open();
    const auto position = static_cast<qsizetype>(state.range(0));
    for (auto _ : state) {
        const ClipItem again = store->items()[position];
        benchmark::DoNotOptimize(store->add(again));
    }
}
BENCHMARK(BM_AddDuplicate)->Arg(10)->Arg(2500)->Arg(4999)->Unit(benchmark::kMicrosecond);

void BM_HeapOfLoadedHistory(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        const double before = heapBytes();
        auto store = fixture.open();
        state.counters["MB"] = (heapBytes() - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(store->items().size());
    }
}
BENCHMARK(BM_HeapOfLoadedHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
