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
    // Writing the settings file costs tens of milliseconds (it is synced to disk); switching
    // back and forth between plans should not, when nothing changes.
    QSettings settings;
    if (settings.value(LastPlanKey, 0).toLongLong() != id)
        settings.setValue(LastPlanKey, id);
}

}  // namespace quenlow
