#pragma once
// The kill test's changes: step i's change is worked out from i and the current plans alone, so the
// child (which makes them through the store) and the test (which replays them on plain vectors)
// agree on what the plans are after any number of steps.

#include "engine/DebtPlan.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace quenlow::test {

enum class KillOp { CreatePlan, InsertDebt, UpdateDebt, MoveDebt, DeleteDebt, Settings, Rename, Duplicate, DeletePlan,
    ReverseDebts, Changes };

inline constexpr int KillOpCount = 11;

struct KillStep {
    KillOp Op = KillOp::CreatePlan;
    int Index = 0;  ///< the debt changed, inserted before or moved; for DeletePlan, the plan
    int To = 0;     ///< where a moved debt goes
    Debt NewDebt;
    QString Name;   ///< a plan's new name
    DebtPlan Settings;     ///< and, for Changes, the plan's new changes
};

inline Debt KillDebt(int i)
{
    Debt debt { "Debt " + std::to_string(i) + (i % 5 == 0 ? ", \"quoted\" ✓" : ""), i * 13 % 10001, 1000 + i * 7,
        100 + i, 50 + i % 50, i % 3 == 0 ? "note " + std::to_string(i) : std::string() };
    if (i % 4 == 1) {
        debt.PromoAprHundredths = i % 500;
        debt.PromoUntil = YearMonth { 2027 + i % 3, i % 12 + 1 };
    }
    debt.FixedPayment = i % 7 == 2;
    return debt;
}

// A plan's changes at step `i`: a few dozen rows at most, some aimed at a debt by name.
inline std::vector<PlanChange> KillChanges(int i)
{
    std::vector<PlanChange> changes;
    for (int j = 0; j <= i % 30; ++j) {
        const bool pledge = j % 4 == 3;
        changes.push_back({ { 2027 + j / 12, j % 12 + 1 }, pledge ? ChangeKind::Pledge : ChangeKind::Extra, 100 + i + j,
            !pledge && j % 3 == 0 ? "Debt " + std::to_string(j) : std::string() });
    }
    return changes;
}

// A debt deleted takes the aims at it along: here every aim goes, in the same write.
inline std::vector<PlanChange> WithoutAims(std::vector<PlanChange> changes)
{
    for (PlanChange& change : changes)
        change.DebtName.clear();
    return changes;
}

// The change at step `i`, made to the last plan of `planCount` that holds `debtCount` debts.
inline KillStep KillStepFor(int i, int planCount, int debtCount)
{
    KillStep step;
    if (planCount == 0 || i == 0) {
        step.Op = KillOp::CreatePlan;
        step.Name = QStringLiteral("Plan %1").arg(i);
        return step;
    }
    const int k = i % 8;
    const bool canGrow = debtCount < int(MaxDebtsInPlan);
    if (debtCount == 0 || k == 1 || k == 2) {
        step.Op = canGrow ? KillOp::InsertDebt : KillOp::Rename;
        step.Index = k == 2 ? 0 : debtCount;
        step.NewDebt = KillDebt(i);
        step.Name = QStringLiteral("Full %1").arg(i);
    } else if (k == 3) {
        step.Op = KillOp::UpdateDebt;
        step.Index = (i / 8) % debtCount;
        step.NewDebt = KillDebt(i);
        step.NewDebt.Name = "Edited " + std::to_string(i);
    } else if (k == 4) {
        step.Op = KillOp::MoveDebt;
        step.Index = 0;
        step.To = debtCount - 1;
    } else if (k == 5) {
        step.Op = KillOp::Settings;
        step.Settings.Strategy = AllStrategies[std::size_t(i / 8) % AllStrategies.size()];
        step.Settings.PledgeCents = i * 100;
        step.Settings.Deferred = i % 2 == 1;
        step.Settings.Start = { 2027 + i % 5, i % 12 + 1 };
    } else if (k == 7 && i % 16 == 7) {
        step.Op = KillOp::Changes;
        step.Settings.Changes = KillChanges(i);
    } else if (k == 6 && debtCount > 2) {
        step.Op = KillOp::DeleteDebt;
        step.Index = 1;
    } else if (k == 0 && i % 24 == 0) {
        step.Op = KillOp::Duplicate;
        step.Name = QStringLiteral("Copy %1").arg(i);
    } else if (k == 0 && i % 24 == 8 && planCount > 1) {
        step.Op = KillOp::DeletePlan;
        step.Index = 0;
    } else if (k == 0) {
        step.Op = KillOp::ReverseDebts;
    } else {
        step.Op = KillOp::Rename;
        step.Name = QStringLiteral("Plan %1 — renamed").arg(i);
    }
    return step;
}

struct ModelPlan {
    QString Name;
    DebtPlan Plan;
};

// Step `i` on plain vectors: what the file must hold once the child has made it.
inline void ApplyToModel(std::vector<ModelPlan>& plans, int i)
{
    const int debtCount = plans.empty() ? 0 : int(plans.back().Plan.Debts.size());
    const KillStep step = KillStepFor(i, int(plans.size()), debtCount);
    if (step.Op == KillOp::CreatePlan) {
        plans.push_back({ step.Name, {} });
        return;
    }
    ModelPlan& plan = plans.back();
    std::vector<Debt>& debts = plan.Plan.Debts;
    switch (step.Op) {
    case KillOp::CreatePlan:
        break;
    case KillOp::InsertDebt:
        debts.insert(debts.begin() + step.Index, step.NewDebt);
        break;
    case KillOp::UpdateDebt:
        debts[std::size_t(step.Index)] = step.NewDebt;
        break;
    case KillOp::MoveDebt: {
        const Debt moving = debts[std::size_t(step.Index)];
        debts.erase(debts.begin() + step.Index);
        debts.insert(debts.begin() + step.To, moving);
        break;
    }
    case KillOp::DeleteDebt:
        debts.erase(debts.begin() + step.Index);
        plan.Plan.Changes = WithoutAims(plan.Plan.Changes);
        break;
    case KillOp::Changes:
        plan.Plan.Changes = step.Settings.Changes;
        break;
    case KillOp::Settings:
        plan.Plan.Strategy = step.Settings.Strategy;
        plan.Plan.PledgeCents = step.Settings.PledgeCents;
        plan.Plan.Deferred = step.Settings.Deferred;
        plan.Plan.Start = step.Settings.Start;
        break;
    case KillOp::Rename:
        plan.Name = step.Name;
        break;
    case KillOp::Duplicate:
        plans.push_back({ step.Name, plan.Plan });
        break;
    case KillOp::DeletePlan:
        plans.erase(plans.begin() + step.Index);
        break;
    case KillOp::ReverseDebts:
        std::reverse(debts.begin(), debts.end());
        break;
    }
}

}  // namespace quenlow::test
