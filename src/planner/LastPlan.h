#pragma once
// The plan the user had open last, remembered between runs (the store keeps plans, not which one
// was open). "Add to my plan" adds to it even while the planner window is closed.

#include "store/StoredPlan.h"

namespace quenlow {

/// 0 when none was remembered.
PlanId LastOpenPlan();
void RememberLastOpenPlan(PlanId id);

}  // namespace quenlow
