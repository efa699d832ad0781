#pragma once
// The SQL of the plan store: reading every plan and writing one change, with every value bound.
// None of these opens a transaction; the store wraps each change in one. Each returns SQLite's
// words on failure and an empty string on success.

#include "store/StoredPlan.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace quenlow {

struct LoadedPlans {
    std::vector<StoredPlan> Plans;  ///< in id order, each plan's debts in the user's order
    QString Error;
    /// Debts that break the engine's debt rules (a file edited by hand), left out of their plans,
    /// each said in words for the user, and the plans they were left out of.
    QStringList LeftOut;
    std::vector<PlanId> PlansWithLeftOut;
};

/// Every plan, its debts checked as a typed debt is (DebtFields' CheckDebtAmong, at most
/// MaxDebtsInPlan): a debt that breaks a rule is left out and said in LeftOut.
LoadedPlans LoadAllPlans(QSqlDatabase& db);

QString InsertPlan(QSqlDatabase& db, const StoredPlan& plan);  ///< the plan row and its debts
QString UpdatePlanRow(QSqlDatabase& db, const StoredPlan& plan);  ///< name, settings, time changed
QString DeletePlan(QSqlDatabase& db, PlanId id);
QString ReplaceDebts(QSqlDatabase& db, const StoredPlan& plan);
QString InsertDebt(QSqlDatabase& db, PlanId id, int index, const Debt& debt);
QString UpdateDebt(QSqlDatabase& db, PlanId id, int index, const Debt& debt);
QString DeleteDebt(QSqlDatabase& db, PlanId id, int index);
QString MoveDebt(QSqlDatabase& db, PlanId id, int from, int to);
/// Every plan on disk replaced by `plans`: how a store that could not save catches up.
QString ReplaceAllPlans(QSqlDatabase& db, const std::vector<StoredPlan>& plans);

}  // namespace quenlow
