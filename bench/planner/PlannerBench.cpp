// Opening "My Debt Plan" on the largest plan a user can have (100 debts), with the results and
// their tabs built and the window painted; and one edit of a balance, saved to the store and
// the results worked out (on a worker thread) and painted again, timed from the edit to the new
// results on screen (aim: under 100 ms). While the edit goes through, a zero-interval timer
// ticks on the window's thread: the longest gap between its ticks is the longest the window
// could not answer the user (aim: never over 50 ms), reported as longest_stall_ms on the clock
// and longest_busy_ms in the thread's own processor time (the same on an idle machine; on a
// loaded one the clock also counts the time other programs ran). Both as a user meets them:
// real store file, real widgets, offscreen.

#include "planner/PlanSession.h"
#include "planner/PlannerWindow.h"
#include "planner/results/PlanResultsView.h"
#include "store/PlanStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

using namespace quenlow;

namespace {

// 100 debts of differing rates, balances and payments, each paying off alone.
std::vector<Debt> hundredDebts()
{
    std::vector<Debt> debts;
    for (int i = 0; i < int(MaxDebtsInPlan); ++i) {
        const std::int64_t balance = 50'000 + std::int64_t(i) * 12'345;
        const std::int64_t monthly = std::max<std::int64_t>(balance * 3 / 100, 2'500);
        debts.push_back({ "Debt " + std::to_string(i + 1), 500 + (i * 37) % 2'000, balance, monthly, monthly * 4 / 5, {} });
    }
    return debts;
}

struct BenchStore {
    QTemporaryDir folder;
    std::unique_ptr<PlanStore> store;
    PlanId id = 0;

    explicit BenchStore(PlanStrategy strategy = PlanStrategy::HighestApr)
    {
        QStandardPaths::setTestModeEnabled(true);  // QSettings (size, last plan) out of the user's way
        QCoreApplication::setApplicationName(QStringLiteral("planner_bench"));
        store = std::make_unique<PlanStore>(StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} });
        DebtPlan plan;
        plan.Debts = hundredDebts();
        plan.PledgeCents = 20'000;
        plan.Strategy = strategy;
        plan.Start = { 2027, 1 };
        id = store->createPlan(QStringLiteral("Hundred"), plan);
    }
};

// The longest time between two turns of the window's event loop while it runs: on the clock
// (what the user waits, which on a busy machine includes time other programs had the processor)
// and in the window thread's own processor time (what the program itself kept it busy with).
class StallWatch {
public:
    StallWatch()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
        restart();
    }
    void tick()
    {
        longest_ = std::max(longest_, clock_.restart());
        const double now = threadMilliseconds();
        longestBusy_ = std::max(longestBusy_, now - busySince_);
        busySince_ = now;
    }
    void restart()
    {
        clock_.restart();
        busySince_ = threadMilliseconds();
    }
    qint64 longest() const { return longest_; }
    double longestBusy() const { return longestBusy_; }

private:
    static double threadMilliseconds()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
    double busySince_ = 0;
    double longestBusy_ = 0;
};

// Runs the window's event loop until the results view shows results for the plan set last.
void waitForResultsShown(PlanResultsView& results)
{
    if (!results.working())
        return;
    QEventLoop loop;
    QObject::connect(&results, &PlanResultsView::resultsChanged, &loop, [&] {
        if (!results.working())
            loop.quit();
    });
    loop.exec();
}

void BM_OpenPlannerOnHundredDebts(benchmark::State& state)
{
    BenchStore bench;
    for (auto _ : state) {
        PlannerWindow window(*bench.store);
        window.openPlan(bench.id);
        window.show();
        waitForResultsShown(*window.findChild<PlanResultsView*>());
        window.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenPlannerOnHundredDebts)->Unit(benchmark::kMillisecond)->UseRealTime();

void oneEditToResultsShown(benchmark::State& state, PlanStrategy strategy)
{
    BenchStore bench(strategy);
    PlannerWindow window(*bench.store);
    window.openPlan(bench.id);
    window.show();
    auto& results = *window.findChild<PlanResultsView*>();
    waitForResultsShown(results);
    QCoreApplication::processEvents();
    Debt debt = window.session().plan().Debts[50];
    const std::int64_t balance = debt.BalanceCents;
    bool raised = false;
    int shown = 0;
    QObject::connect(&results, &PlanResultsView::resultsChanged, [&shown] { ++shown; });
    StallWatch stalls;
    for (auto _ : state) {
        raised = !raised;
        debt.BalanceCents = raised ? balance + 10'000 : balance;
        stalls.restart();
        window.session().updateDebt(50, debt);
        waitForResultsShown(results);
        window.repaint();
        stalls.tick();  // the painting, as a paint event would be
        QCoreApplication::processEvents();
    }
    state.counters["longest_stall_ms"] = double(stalls.longest());
    state.counters["longest_busy_ms"] = stalls.longestBusy();
    state.counters["results_shown"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
}

void BM_OneEditToResultsShown(benchmark::State& state)
{
    oneEditToResultsShown(state, PlanStrategy::HighestApr);
}
BENCHMARK(BM_OneEditToResultsShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// Quick elimination runs each debt alone for its order: once per change now, with the baseline.
void BM_OneEditToResultsShownQuickElimination(benchmark::State& state)
{
    oneEditToResultsShown(state, PlanStrategy::QuickElimination);
}
BENCHMARK(BM_OneEditToResultsShownQuickElimination)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
