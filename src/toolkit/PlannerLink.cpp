/*
 * Holds one process-wide PlannerLink in a function-local static. Each call checks only its own
 * member, so a partly filled link serves the members it has, and plannerLinked tests only `open`.
 * While addDebt is unset, adding a debt answers with a refusal rather than doing nothing.
 */
#include "toolkit/PlannerLink.h"

#include <utility>

namespace quenlow {

namespace {
PlannerLink& theLink()
{
    static PlannerLink link;
    return link;
}
}  // namespace

bool plannerLinked()
{
    return bool(theLink().open);
}

void openPlanner(QWidget* from)
{
    if (theLink().open)
        theLink().open(from);
}

PlannerAnswer addDebtToPlanner(const Debt& debt)
{
    if (!theLink().addDebt)
        return { false, QStringLiteral("The planner is not available.") };
    return theLink().addDebt(debt);
}

void closePlanner()
{
    if (theLink().close)
        theLink().close();
}

// std::exchange installs the new link and keeps the old one for the destructor.
ScopedPlannerLink::ScopedPlannerLink(PlannerLink link) : previous_(std::exchange(theLink(), std::move(link))) {}

ScopedPlannerLink::~ScopedPlannerLink()
{
    theLink() = std::move(previous_);
}

}  // namespace quenlow
