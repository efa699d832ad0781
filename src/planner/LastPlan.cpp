#include "planner/LastPlan.h"

#include <QSettings>

namespace quenlow {

namespace {
const QString LastPlanKey = QStringLiteral("planner/lastPlan");
}

PlanId LastOpenPlan()
{
    return QSettings().value(LastPlanKey, 0).toLongLong();
}

void RememberLastOpenPlan(PlanId id)
{
    QSettings().setValue(LastPlanKey, id);
}

}  // namespace quenlow
