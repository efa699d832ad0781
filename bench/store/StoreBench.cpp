// The plan store on a file of 50 plans of 100 debts: opening it and loading one plan (the aim is
// under 50 ms), and one debt edited and saved with its fsync (under 5 ms, the median of 100); and
// one change of a plan of a thousand edited and saved.

#include "store/PlanStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace quenlow;

QTemporaryDir& Scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Made once per run; every benchmark opens this file.
QString FullStore()
{
    static const QString path = [] {
        const QString file = Scratch().filePath(QStringLiteral("plans.sqlite"));
        PlanStore store(StoreOptions{ file, {} });
        for (int p = 0; p < 50; ++p) {
            DebtPlan plan;
            for (int d = 0; d < 100; ++d)
                plan.Debts.push_back({ "Card " + std::to_string(d), 1000 + d, 100000 + d * 100, 5000 + d, 2500, "note" });
            store.createPlan(QStringLiteral("Plan %1").arg(p), plan);
        }
        return file;
    }();
    return path;
}

void BM_OpenAndLoadOnePlan(benchmark::State& state)
{
    const QString path = FullStore();
    for (auto _ : state) {
        PlanStore store(StoreOptions{ path, {} });
        std::optional<StoredPlan> plan = store.plan(store.plans()[25].Id);
        benchmark::DoNotOptimize(plan);
        if (!plan || plan->Plan.Debts.size() != 100)
            state.SkipWithError("the plan did not load");
    }
}
BENCHMARK(BM_OpenAndLoadOnePlan)->Unit(benchmark::kMillisecond);

void BM_OneEditSaved(benchmark::State& state)
{
    PlanStore store(StoreOptions{ FullStore(), {} });
    const PlanId id = store.plans()[25].Id;
    Debt debt = store.plan(id)->Plan.Debts[50];
    for (auto _ : state) {
        debt.BalanceCents += 1;
        store.updateDebt(id, 50, debt);
    }
    if (store.saveState() != SaveState::Saved)
        state.SkipWithError("the edit was not saved");
}
// One edit per repetition, a hundred repetitions: the median is the figure to read.
BENCHMARK(BM_OneEditSaved)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)->ReportAggregatesOnly(true);

// A plan of the most changes it may hold (MaxChangesInPlan) with one of them edited and saved:
// the list is written whole, so this is the dearest change a plan's list can cost.
void BM_OneChangeOfAThousandSaved(benchmark::State& state)
{
    PlanStore store(StoreOptions{ Scratch().filePath(QStringLiteral("changes.sqlite")), {} });
    DebtPlan plan;
    plan.Debts = { { "Card", 1990, 500000, 15000, 10000, {} } };
    for (int i = 0; i < int(MaxChangesInPlan); ++i)
        plan.Changes.push_back({ { 2027 + i / 12, i % 12 + 1 }, ChangeKind::Extra, 1000 + i, i % 2 ? "Card" : "" });
    const PlanId id = store.createPlan(QStringLiteral("Many"), plan);
    for (auto _ : state) {
        plan.Changes[500].AmountCents += 1;
        store.replaceChanges(id, plan.Changes);
    }
    if (store.saveState() != SaveState::Saved || store.plan(id)->Plan.Changes != plan.Changes)
        state.SkipWithError("the change was not saved");
}
BENCHMARK(BM_OneChangeOfAThousandSaved)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // Qt SQL finds its driver plugins through the application
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
