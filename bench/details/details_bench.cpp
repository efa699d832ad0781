// Opening "Your card in detail" for the longest run a user can start (the largest balance at 30%
// with the smallest accepted first payment, about 10,800 months) and for the lesson's card:
// working out the schedules and the box, building the table, and showing the window with its
// chart drawn. The month log alone is measured against the plain run it repeats.

#include "details/DetailsWindow.h"
#include "engine/PayoffSchedule.h"
#include "engine/CalculatorInput.h"
#include "engine/PayoffSimulation.h"

#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace quenlow;

namespace {

PayoffInputs longestRun()
{
    return { .Apr = 30.0, .Balance = 21474836.47, .FirstPayment = MinimumFirstPayment(30.0, 21474836.47),
        .Mode = PaymentMode::Declining, .Extra = 0 };
}

const PayoffInputs lessonCard { .Apr = 17.9, .Balance = 2100.00, .FirstPayment = 53.00, .Mode = PaymentMode::Declining,
    .Extra = 0 };

void openDetails(benchmark::State& state, const PayoffInputs& inputs, std::optional<int> extra)
{
    std::int32_t months = 0;
    for (auto _ : state) {
        DetailsWindow window({ QStringLiteral("Benchmark card"), inputs, extra });
        window.show();
        // The chart tab, so its lines are drawn too.
        window.findChild<QTabWidget*>("DetailsTabs")->setCurrentIndex(1);
        window.repaint();
        QCoreApplication::processEvents();
        months = window.figures().plan.totals.PaymentCount;
    }
    state.counters["months"] = months;
}

void BM_OpenDetailsLongestRun(benchmark::State& state)
{
    openDetails(state, longestRun(), std::nullopt);
}
BENCHMARK(BM_OpenDetailsLongestRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenDetailsLongestRunWithExtra(benchmark::State& state)
{
    openDetails(state, longestRun(), 5);
}
BENCHMARK(BM_OpenDetailsLongestRunWithExtra)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenDetailsLessonCard(benchmark::State& state)
{
    openDetails(state, lessonCard, std::nullopt);
}
BENCHMARK(BM_OpenDetailsLessonCard)->Unit(benchmark::kMillisecond)->UseRealTime();

// The month log against RunPayoff on the same run.
void BM_MonthLogLongestRun(benchmark::State& state)
{
    const PayoffInputs inputs = longestRun();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSchedule(inputs).months.data());
}
BENCHMARK(BM_MonthLogLongestRun)->Unit(benchmark::kMicrosecond);

void BM_PlainRunLongestRun(benchmark::State& state)
{
    const PayoffInputs inputs = longestRun();
    const bool neverStop = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunPayoff(inputs, [](const PayoffRun&) { }, [] { }, neverStop).run.TotalPaid);
}
BENCHMARK(BM_PlainRunLongestRun)->Unit(benchmark::kMicrosecond);

} // namespace
