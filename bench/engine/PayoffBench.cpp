// How fast a payoff run simulates its months, measured against the same month arithmetic in
// a bare loop with no reports, pumps or stop flag, which is the floor.
#include "engine/CalculatorInput.h"
#include "engine/ExampleCards.h"
#include "engine/PayoffSimulation.h"
#include "engine/MoneyText.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace quenlow;

// The longest Declining run a user can start: the largest balance at 30% with the smallest
// first payment CheckFirstPayment accepts.
const PayoffInputs longestRun{MaxApr, MaxBoxAmount, MinimumFirstPayment(MaxApr, MaxBoxAmount),
                              PaymentMode::Declining, 0};
// The lessons' worked example, Card 2: 183 months.
const PayoffInputs typicalCard = InputsFor(ExampleCards[1], PaymentMode::Declining);

PayoffRun BareLoop(const PayoffInputs& inputs)
{
    PayoffRun run = StartRun(inputs);
    run.Payment = inputs.FirstPayment + inputs.Extra;
    SimulateMonth(run);
    run.Progress = RepaidPercent(run);
    while (run.Balance > 0.0) {
        run.Payment = ScheduledPayment(run, inputs) + inputs.Extra;
        SimulateMonth(run);
        run.Progress = std::min(RepaidPercent(run), 99);
    }
    return run;
}

// Reports nanoseconds per simulated month next to the time per run.
void CountMonths(benchmark::State& state, std::int32_t monthsPerRun)
{
    state.counters["months"] = monthsPerRun;
    state.counters["time_per_month"] = benchmark::Counter(
        monthsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BareLoopBench(benchmark::State& state, const PayoffInputs& inputs)
{
    std::int32_t months = 0;
    for (auto _ : state) {
        const PayoffRun run = BareLoop(inputs);
        benchmark::DoNotOptimize(run);
        months = run.PaymentCount;
    }
    CountMonths(state, months);
}

// RunPayoff with the given report, timed over whole runs.
void TimeRunPayoff(benchmark::State& state, const PayoffInputs& inputs, const ReportProgress& report)
{
    const bool stopRequested = false;
    int pumps = 0;
    const PumpEvents pump = [&pumps] { benchmark::DoNotOptimize(++pumps); };
    std::int32_t months = 0;
    for (auto _ : state) {
        const PayoffResult result = RunPayoff(inputs, report, pump, stopRequested);
        benchmark::DoNotOptimize(result);
        months = result.run.PaymentCount;
    }
    CountMonths(state, months);
}

void RunPayoffBench(benchmark::State& state, const PayoffInputs& inputs)
{
    int sink = 0;
    TimeRunPayoff(state, inputs, [&sink](const PayoffRun& run) { benchmark::DoNotOptimize(sink += run.Progress); });
}

// What a calculator page adds at each report: the money text of its result boxes.
void RunPayoffWithMoneyTextBench(benchmark::State& state, const PayoffInputs& inputs)
{
    std::size_t sink = 0;
    TimeRunPayoff(state, inputs, [&sink](const PayoffRun& run) {
        sink += IntToCommaStr(run.PaymentCount).size() + MoneyToStr(run.TotalInterest).size()
            + MoneyToStr(run.TotalPaid).size() + MoneyToStr(run.AveragePayment).size();
        benchmark::DoNotOptimize(sink);
    });
}

BENCHMARK_CAPTURE(BareLoopBench, LongestRun, longestRun)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunPayoffBench, LongestRun, longestRun)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunPayoffWithMoneyTextBench, LongestRun, longestRun)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareLoopBench, TypicalCard, typicalCard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunPayoffBench, TypicalCard, typicalCard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunPayoffWithMoneyTextBench, TypicalCard, typicalCard)->Unit(benchmark::kMicrosecond);

}  // namespace
