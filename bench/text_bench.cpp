// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text tool figures: calculator, colour parsing, code highlighting.
#include "platform/desktop/HunspellSpellChecker.h"
#include "text/Calc.h"
#include "text/Code.h"
#include "text/KeyboardLayout.h"
#include "text/Smart.h"
#include "text/SmartColor.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void BM_CalcTypical(benchmark::State& state)
{
    const QString text = u"199,90 × 3 + 10%"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(Calc::evaluate(text));
}
BENCHMARK(BM_CalcTypical);

// Allowed characters only, so every guard up to the last one runs.
void BM_CalcRejected200(benchmark::State& state)
{
    const QString text = u"1 000 + "_s.repeated(25);
    for (auto _ : state)
        benchmark::DoNotOptimize(Calc::evaluate(text));
}
BENCHMARK(BM_CalcRejected200);

void BM_CalcRejectedProse(benchmark::State& state)
{
    const QString text = u"Meeting moved to 15:30, room 4. "_s.repeated(6).left(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(Calc::evaluate(text));
}
BENCHMARK(BM_CalcRejectedProse);

void BM_SmartColorParse(benchmark::State& state)
{
    const QString texts[] = {u"#ff8800"_s, u"rgba(255, 136, 0, 0.5)"_s,
                             u"hsl(120deg, 100%, 50%)"_s};
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(SmartColor::parse(text));
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_SmartColorParse);

void BM_CodeHighlight12000(benchmark::State& state)
{
    const QString line =
        u"    if (count > 42) { return \"done\"; } // finished, see https://example.com\n"_s
        u"def parse(text): # read it\n    value = 3.14 * len(text)\n"_s
        u"/* block\n comment */ const name = 'a\\'b'; let x = `tpl`;\n"_s;
    const QString source = line.repeated(12000 / line.size() + 1).left(12000);
    for (auto _ : state)
        benchmark::DoNotOptimize(Code::highlight(source));
}
BENCHMARK(BM_CodeHighlight12000)->Unit(benchmark::kMillisecond);

void BM_SmartDetectProse100(benchmark::State& state)
{
    const QString text =
        u"Let us meet tomorrow at the usual place near the station, and bring the notes please."_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(Smart::detect(text));
}
BENCHMARK(BM_SmartDetectProse100);

// 40 words typed with the wrong layout: every word goes to both dictionaries.
void BM_SuggestFix40Words(benchmark::State& state)
{
    const QString text = u"ghbdtn vbh rfr ltkf z levf. "_s.repeated(7).section(u' ', 0, 39);
    for (auto _ : state)
        benchmark::DoNotOptimize(KeyboardLayout::suggestFix(text, HunspellSpellChecker::shared()));
}
BENCHMARK(BM_SuggestFix40Words)->Unit(benchmark::kMillisecond);

void BM_Flip400(benchmark::State& state)
{
    const QString text = u"Ghbdtn, rfr ltkf? "_s.repeated(23).left(400);
    for (auto _ : state)
        benchmark::DoNotOptimize(KeyboardLayout::flip(text));
}
BENCHMARK(BM_Flip400)->Unit(benchmark::kMicrosecond);

void BM_JsonDetect1MB(benchmark::State& state)
{
    QString text = u"["_s;
    for (int i = 0; text.size() < 1000000; ++i) {
        text +=
            u"{\"id\":12345678901234567890,\"name\":\"item %1\",\"tags\":[\"a/b\",\"в\"],\"ok\":true},"_s
                .arg(i);
    }
    text += u"null]"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(Smart::detect(text));
}
BENCHMARK(BM_JsonDetect1MB)->Unit(benchmark::kMillisecond);

// Runs `work` once in a child process and reports how far it raised the
// child's peak resident memory, in megabytes: all allocators count (Qt's,
// RapidJSON's, the standard library's), and what they kept afterwards too.
template <typename Work> double peakMegabytes(Work&& work)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        work();
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const long grown = after.ru_maxrss - before.ru_maxrss; // kilobytes
        (void)!::write(pipeEnds[1], &grown, sizeof grown);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    long grown = -1024;
    (void)!::read(pipeEnds[0], &grown, sizeof grown);
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return double(grown) / 1024;
}

// Just under the 2,000,000-byte limit: a million one-digit numbers.
QString millionNumbers()
{
    QString text;
    text.reserve(2000000);
    text += u'[';
    for (int i = 0; i < 999990; ++i) {
        text += QChar(u'0' + i % 10);
        text += u',';
    }
    text += u"7]"_s;
    return text;
}

void BM_JsonDetectMillionNumbers(benchmark::State& state)
{
    const QString text = millionNumbers();
    for (auto _ : state)
        benchmark::DoNotOptimize(Smart::detect(text));
    state.counters["inputMB"] = double(text.size()) / (1024 * 1024);
    state.counters["peakMB"] =
        peakMegabytes([&] { benchmark::DoNotOptimize(Smart::detect(text)); });
}
BENCHMARK(BM_JsonDetectMillionNumbers)->Unit(benchmark::kMillisecond);

// Texts on which the quoted expressions backtrack: each start of a comment
// or a "#" comment candidate looks all the way to the end.
QString pathological(int which)
{
    const QString piece = which == 0 ? u"/*\n"_s : which == 1 ? u"a/* "_s : u" #"_s;
    QString text = piece.repeated(12000 / piece.size() + 1).left(11999);
    if (which == 2)
        text += u'{';
    return text;
}

void BM_CodeHighlightPathological(benchmark::State& state)
{
    const QString text = pathological(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Code::highlight(text));
}
// 0: lines opening a comment that never closes, 1: shell globs "a/* ", 2: " #" ending in "{".
BENCHMARK(BM_CodeHighlightPathological)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
