// Clipboard watcher figures on an in-memory clipboard.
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
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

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
    const long before = allocations;
    for (auto _ : state)
        setup.watcher.check();
    state.counters["allocations"] = double(allocations - before);
}
BENCHMARK(BM_PollWithoutChange);

void BM_Record10MBText(benchmark::State& state)
{
    Setup setup;
    const QString base = u"0123456789abcdef"_s.repeated(10 * 1024 * 1024 / 16);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setup.pasteboard.offer({.string = base + QString::number(round++)});
        state.ResumeTiming();
        setup.watcher.check();
    }
}
BENCHMARK(BM_Record10MBText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
