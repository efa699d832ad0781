// Cost of the money text conversions the result boxes and tables call at every report.
#include "engine/CalculatorInput.h"
#include "engine/MoneyText.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quenlow;

// Times one MoneyToStr call per iteration on a fixed amount; DoNotOptimize keeps each result, so
// the call is not dropped as unused.
void MoneyToStrBench(benchmark::State& state, double amount)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MoneyToStr(amount));
}

void StrToMoneyBench(benchmark::State& state, const char* text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToMoney(text));
}

// The same loop for ReadAmountBox, always passing false as its second argument.
void ReadAmountBoxBench(benchmark::State& state, const char* text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAmountBox(text, false));
}

// Each capture registers a benchmark named after its function and label, with the listed value as
// its argument.
BENCHMARK_CAPTURE(MoneyToStrBench, TypicalTotal, 4587.89);
BENCHMARK_CAPTURE(MoneyToStrBench, SmallFraction, 0.125);
// The input has thousands commas and trailing spaces.
BENCHMARK_CAPTURE(StrToMoneyBench, MoneyText, "1,234,567.89   ");
BENCHMARK_CAPTURE(ReadAmountBoxBench, FriendlyText, "$1,500.50");

}  // namespace
