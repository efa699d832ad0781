// Opening "My Debt Plan" on the largest plan a user can have (100 debts), with the results and
// their tabs built and the window painted; and one edit of a balance, saved to the store and
// the results worked out and painted again. Both as a user meets them: real store file, real
// widgets, offscreen.

#include "planner/PlanSession.h"
#include "planner/PlannerWindow.h"
#include "store/PlanStore.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

    BenchStore()
    {
        QStandardPaths::setTestModeEnabled(true);  // QSettings (size, last plan) out of the user's way
        QCoreApplication::setApplicationName(QStringLiteral("planner_bench"));
        store = std::make_unique<PlanStore>(StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} });
        DebtPlan plan;
        plan.Debts = hundredDebts();
        plan.PledgeCents = 20'000;
        plan.Start = { 2027, 1 };
        id = store->createPlan(QStringLiteral("Hundred"), plan);
    }
};

void BM_OpenPlannerOnHundredDebts(benchmark::State& state)
{
    BenchStore bench;
    for (auto _ : state) {
        PlannerWindow window(*bench.store);
        window.openPlan(bench.id);
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenPlannerOnHundredDebts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneEditToResultsShown(benchmark::State& state)
{
    BenchStore bench;
    PlannerWindow window(*bench.store);
    window.openPlan(bench.id);
    window.show();
    QCoreApplication::processEvents();
    Debt debt = window.session().plan().Debts[50];
    const std::int64_t balance = debt.BalanceCents;
    bool raised = false;
    for (auto _ : state) {
        raised = !raised;
        debt.BalanceCents = raised ? balance + 10'000 : balance;
        window.session().updateDebt(50, debt);
        window.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OneEditToResultsShown)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
