#pragma once
// A plan as the store keeps it: the engine's plan plus the name the user gave it, the store's id
// and when it was last changed.

#include "engine/DebtPlan.h"

#include <QDateTime>
#include <QString>

namespace quenlow {

/// The store's handle on a plan; a store never hands out an id twice while it is open.
using PlanId = qint64;

/// A plan's settings apart from its debts: what "save the settings" writes.
struct PlanSettings {
    PlanStrategy Strategy = PlanStrategy::HighestApr;
    std::int64_t PledgeCents = 0;
    bool Deferred = false;
    YearMonth Start;

    friend bool operator==(const PlanSettings&, const PlanSettings&) = default;
};

/// One row of the plan chooser.
struct PlanSummary {
    PlanId Id = 0;
    QString Name;
    QDateTime LastChanged;  ///< UTC, to the millisecond
};

struct StoredPlan {
    PlanId Id = 0;
    QString Name;
    QDateTime LastChanged;  ///< UTC, to the millisecond
    DebtPlan Plan;
};

inline PlanSettings SettingsOf(const DebtPlan& plan)
{
    return { plan.Strategy, plan.PledgeCents, plan.Deferred, plan.Start };
}

inline void ApplySettings(DebtPlan& plan, const PlanSettings& settings)
{
    plan.Strategy = settings.Strategy;
    plan.PledgeCents = settings.PledgeCents;
    plan.Deferred = settings.Deferred;
    plan.Start = settings.Start;
}

}  // namespace quenlow
