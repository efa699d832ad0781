#pragma once
// The SQL of the plan store: reading every plan and writing one change, with every value bound.
// None of these opens a transaction; the store wraps each change in one. Each write returns what
// went wrong (its code tells the store why, in words of its own), or an invalid error on success.

#include "store/StoredPlan.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <vector>

namespace quenlow {

struct LoadedPlans {
    std::vector<StoredPlan> Plans;  ///< in id order, each plan's debts in the user's order
    QString Error;
    /// Debts and changes that break the rules (a file edited by hand), left out of their plans,
    /// each said in words for the user, and the plans they were left out of.
    QStringList LeftOut;
    std::vector<PlanId> PlansWithLeftOut;
};

/// Every plan, its debts checked as a typed debt is (StoredRules, then DebtFields' CheckDebtAmong,
/// at most MaxDebtsInPlan) and its changes by StoredRules' ChangeFault (at most MaxChangesInPlan):
/// one that breaks a rule is left out and said in LeftOut. A version 1 file reads as debts without
/// the added fields and plans without changes.
LoadedPlans LoadAllPlans(QSqlDatabase& db);

QSqlError InsertPlan(QSqlDatabase& db, const StoredPlan& plan);  ///< the plan row, its debts and changes
QSqlError UpdatePlanRow(QSqlDatabase& db, const StoredPlan& plan);  ///< name, settings, time changed
QSqlError DeletePlan(QSqlDatabase& db, PlanId id);
QSqlError ReplaceDebts(QSqlDatabase& db, const StoredPlan& plan);
QSqlError InsertDebt(QSqlDatabase& db, PlanId id, int index, const Debt& debt);
QSqlError UpdateDebt(QSqlDatabase& db, PlanId id, int index, const Debt& debt);
QSqlError DeleteDebt(QSqlDatabase& db, PlanId id, int index);
QSqlError ReplaceChanges(QSqlDatabase& db, PlanId id, const std::vector<PlanChange>& changes);  ///< in their order
QSqlError MoveDebt(QSqlDatabase& db, PlanId id, int from, int to);
/// Every plan on disk replaced by `plans`: how a store that could not save catches up.
QSqlError ReplaceAllPlans(QSqlDatabase& db, const std::vector<StoredPlan>& plans);

}  // namespace quenlow
