// Text tool figures: calculator, colour parsing, code highlighting.
#include "text/Calc.h"
#include "text/Code.h"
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
    const QString texts[] = {u"#ff8800"_s, u"rgba(255, 136, 0, 0.5)"_s, u"hsl(120deg, 100%, 50%)"_s};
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

} // namespace

BENCHMARK_MAIN();
