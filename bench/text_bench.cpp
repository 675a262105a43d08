// Text tool figures: calculator, colour parsing, code highlighting.
#include "text/Calc.h"
#include "text/Code.h"
#include "text/KeyboardLayout.h"
#include "text/Smart.h"
#include "text/SmartColor.h"

#include <benchmark/benchmark.h>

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
        benchmark::DoNotOptimize(KeyboardLayout::suggestFix(text));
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

} // namespace

BENCHMARK_MAIN();
