/*
 * Reads every plan with its debts and changes out of the plans, debts and changes tables, and
 * writes single edits back, with every value bound to a prepared statement. LoadAllPlans reads the
 * plans first and builds an id-to-index map; the debt and change passes use that map to attach
 * each row to its plan, and they leave out, in words, any row that breaks a rule. The write
 * functions keep each plan's debt positions numbered from 0 with no gaps by shifting the
 * neighbouring rows around every insert, delete or move. Each write stops at its first failing
 * statement and returns that error, and none of them opens a transaction.
 */
#include "store/PlanTables.h"

#include "engine/DebtFields.h"
#include "store/StoreSchema.h"
#include "store/StoredRules.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

namespace quenlow {

namespace {

// Prepares `sql`, binds `values` in order and runs it; what went wrong, if anything.
QSqlError Run(QSqlDatabase& db, const QString& sql, const QList<QVariant>& values)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return query.lastError();
    for (const QVariant& value : values)
        query.addBindValue(value);
    // An invalid QSqlError stands for success, so every caller tests isValid() to decide whether
    // to go on.
    return query.exec() ? QSqlError() : query.lastError();
}

QVariant Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

qint64 UtcMs(const QDateTime& when)
{
    return when.toMSecsSinceEpoch();
}

// The columns of a debt after its plan and position, in the order DebtValues gives them.
const QString DebtColumns = QStringLiteral(
    "name, apr_hundredths, balance_cents, monthly_payment_cents, minimum_payment_cents, note, promo_apr_hundredths,"
    " promo_until_year, promo_until_month, minimum_rule, minimum_percent_hundredths, minimum_floor_cents, fixed_payment");

// The values must stay in DebtColumns' order: both the INSERT and the UPDATE pair these thirteen
// values with those thirteen names by position alone.
QList<QVariant> DebtValues(const Debt& debt)
{
    // A typed null int, so that with no promotion the year and the month are both NULL, as the
    // schema's CHECK on promo_until_month demands.
    const QVariant noMonth(QMetaType::fromType<int>());  // NULL: no promotion
    return { Text(debt.Name), debt.AprHundredths, qint64(debt.BalanceCents), qint64(debt.MonthlyPaymentCents),
        qint64(debt.MinimumPaymentCents), Text(debt.Note), debt.PromoAprHundredths,
        debt.PromoUntil ? QVariant(debt.PromoUntil->Year) : noMonth, debt.PromoUntil ? QVariant(debt.PromoUntil->Month) : noMonth,
        int(debt.Minimum), debt.MinimumPercentHundredths, qint64(debt.MinimumFloorCents), debt.FixedPayment ? 1 : 0 };
}

QSqlError InsertDebtRow(QSqlDatabase& db, PlanId id, int position, const Debt& debt)
{
    // Fifteen placeholders: plan_id and position, then the thirteen debt values.
    return Run(db,
        QStringLiteral("INSERT INTO debts (plan_id, position, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(DebtColumns),
        QList<QVariant> { id, position } + DebtValues(debt));
}

// Positions follow vector order, 0 to size-1. On a failure the loop returns at once, and the rows
// written before it stay.
QSqlError InsertDebtRows(QSqlDatabase& db, const StoredPlan& plan)
{
    for (std::size_t i = 0; i < plan.Plan.Debts.size(); ++i) {
        if (QSqlError error = InsertDebtRow(db, plan.Id, int(i), plan.Plan.Debts[i]); error.isValid())
            return error;
    }
    return {};
}

// One statement prepared once for every change: a plan may hold a thousand.
QSqlError InsertChangeRows(QSqlDatabase& db, PlanId id, const std::vector<PlanChange>& changes)
{
    if (changes.empty())
        return {};
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("INSERT INTO changes (plan_id, position, year, month, kind, amount_cents, debt_name)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?)")))
        return query.lastError();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const PlanChange& change = changes[i];
        // Each pass overwrites all seven bindings, so the statement prepared once serves every
        // row. The index i becomes the position that keeps the changes in order.
        query.bindValue(0, id);
        query.bindValue(1, int(i));
        query.bindValue(2, change.Month.Year);
        query.bindValue(3, change.Month.Month);
        query.bindValue(4, int(change.Kind));
        query.bindValue(5, qint64(change.AmountCents));
        // Aimed at no debt is NULL, so the file says so plainly.
        query.bindValue(6, change.DebtName.empty() ? QVariant(QMetaType::fromType<QString>()) : Text(change.DebtName));
        if (!query.exec())
            return query.lastError();
    }
    return {};
}

// A stored integer is checked against AllStrategies before it is cast to PlanStrategy.
bool KnownStrategy(int number)
{
    for (PlanStrategy strategy : AllStrategies) {
        if (int(strategy) == number)
            return true;
    }
    return false;
}

}  // namespace

// There are three forward-only passes. On any SQL error, Error is set and the plans gathered so
// far are returned as they stand.
LoadedPlans LoadAllPlans(QSqlDatabase& db)
{
    LoadedPlans loaded;
    QSqlQuery plans(db);
    plans.setForwardOnly(true);
    if (!plans.exec(QStringLiteral("SELECT id, name, strategy, pledge_cents, deferred, start_year, start_month,"
                                   " changed_utc_ms FROM plans ORDER BY id"))) {
        loaded.Error = plans.lastError().text();
        return loaded;
    }
    // Maps a plan id to its index in loaded.Plans, which is how the debt and change rows find
    // their owner.
    std::unordered_map<PlanId, std::size_t> indexOf;
    while (plans.next()) {
        StoredPlan plan;
        plan.Id = plans.value(0).toLongLong();
        plan.Name = plans.value(1).toString();
        const int strategy = plans.value(2).toInt();
        // The table's CHECKs keep these in range; a file edited by hand may not have them.
        if (!KnownStrategy(strategy)) {
            loaded.Error = QStringLiteral("plan %1 has an unknown strategy %2").arg(plan.Id).arg(strategy);
            return loaded;
        }
        plan.Plan.Strategy = PlanStrategy(strategy);
        plan.Plan.PledgeCents = plans.value(3).toLongLong();
        plan.Plan.Deferred = plans.value(4).toInt() != 0;
        plan.Plan.Start = { plans.value(5).toInt(), plans.value(6).toInt() };
        // The stored value is milliseconds since the epoch, read back as a UTC time.
        plan.LastChanged = QDateTime::fromMSecsSinceEpoch(plans.value(7).toLongLong(), Qt::UTC);
        indexOf[plan.Id] = loaded.Plans.size();
        loaded.Plans.push_back(std::move(plan));
    }
    // next() returns false both at the end and on a failure, so the error is checked here.
    if (plans.lastError().isValid()) {
        loaded.Error = plans.lastError().text();
        return loaded;
    }

    // A version 1 file (one read-only, never brought up) has none of the added columns: it reads
    // as debts without them and plans without changes.
    const bool versionOne = ReadSchemaVersion(db) < 2;
    // Adds one line to LeftOut for every row but lists each plan only once. For example, three bad
    // debts in plan 5 give three lines and a single 5.
    const auto leaveOut = [&loaded](const StoredPlan& plan, const QString& words) {
        loaded.LeftOut << words;
        std::vector<PlanId>& plans = loaded.PlansWithLeftOut;
        if (std::find(plans.begin(), plans.end(), plan.Id) == plans.end())
            plans.push_back(plan.Id);
    };

    QSqlQuery debts(db);
    debts.setForwardOnly(true);
    // A version 1 debts table has none of the seven added columns, so constants equal to the
    // version 2 defaults fill result indexes 7 to 13, and the reads below stay the same.
    const QString added = versionOne ? QStringLiteral("0, NULL, NULL, 0, 0, 0, 0")
                                     : QStringLiteral("promo_apr_hundredths, promo_until_year, promo_until_month, minimum_rule,"
                                                      " minimum_percent_hundredths, minimum_floor_cents, fixed_payment");
    // Ordering by plan_id and then position appends each plan's debts in their stored order.
    if (!debts.exec(QStringLiteral("SELECT plan_id, name, apr_hundredths, balance_cents, monthly_payment_cents,"
                                   " minimum_payment_cents, note, %1 FROM debts ORDER BY plan_id, position")
                        .arg(added))) {
        loaded.Error = debts.lastError().text();
        return loaded;
    }
    while (debts.next()) {
        // A row whose plan was not loaded is skipped silently.
        const auto owner = indexOf.find(debts.value(0).toLongLong());
        if (owner == indexOf.end())
            continue;  // the foreign key forbids it; nothing to show it in
        Debt debt;
        debt.Name = debts.value(1).toString().toStdString();
        debt.AprHundredths = debts.value(2).toInt();
        debt.BalanceCents = debts.value(3).toLongLong();
        debt.MonthlyPaymentCents = debts.value(4).toLongLong();
        debt.MinimumPaymentCents = debts.value(5).toLongLong();
        debt.Note = debts.value(6).toString().toStdString();
        debt.PromoAprHundredths = debts.value(7).toInt();
        const bool promoYear = !debts.value(8).isNull();
        const bool promoMonth = !debts.value(9).isNull();
        // For example, a year of 2027 with a NULL month gives PromoUntil {2027, 0}.
        if (promoYear || promoMonth)
            // Half a month (edited by hand) reads as month 0, which no rule lets through.
            debt.PromoUntil = YearMonth { debts.value(8).toInt(), promoYear && promoMonth ? debts.value(9).toInt() : 0 };
        debt.Minimum = MinimumRule(debts.value(10).toInt());
        debt.MinimumPercentHundredths = debts.value(11).toInt();
        debt.MinimumFloorCents = debts.value(12).toLongLong();
        debt.FixedPayment = debts.value(13).toInt() != 0;
        StoredPlan& plan = loaded.Plans[owner->second];
        // The stored-value rules come first, then CheckDebtAmong against the debts already kept
        // for this plan, with -1 as the index.
        std::optional<DebtFault> fault = StoredDebtFault(debt);
        if (!fault)
            fault = CheckDebtAmong(plan.Plan.Debts, -1, debt);
        // Once MaxDebtsInPlan debts are kept, every later debt of that plan that passes the rules
        // is left out by this check.
        if (!fault && plan.Plan.Debts.size() >= MaxDebtsInPlan)
            fault = DebtFault { DebtField::Name, "More than " + std::to_string(MaxDebtsInPlan) + " debts: a plan holds at most "
                                                     + std::to_string(MaxDebtsInPlan) };
        if (fault) {
            leaveOut(plan, DebtLeftOutWords(plan.Name, debt, fault->Message));
            continue;
        }
        plan.Plan.Debts.push_back(std::move(debt));
    }
    if (debts.lastError().isValid()) {
        loaded.Error = debts.lastError().text();
        return loaded;
    }
    // A version 1 file has no changes table, so loading ends here.
    if (versionOne)
        return loaded;

    QSqlQuery changes(db);
    changes.setForwardOnly(true);
    if (!changes.exec(QStringLiteral("SELECT plan_id, year, month, kind, amount_cents, debt_name FROM changes"
                                     " ORDER BY plan_id, position"))) {
        loaded.Error = changes.lastError().text();
        return loaded;
    }
    while (changes.next()) {
        const auto owner = indexOf.find(changes.value(0).toLongLong());
        if (owner == indexOf.end())
            continue;
        PlanChange change;
        change.Month = { changes.value(1).toInt(), changes.value(2).toInt() };
        change.Kind = ChangeKind(changes.value(3).toInt());
        change.AmountCents = changes.value(4).toLongLong();
        change.DebtName = changes.value(5).toString().toStdString();
        StoredPlan& plan = loaded.Plans[owner->second];
        // An empty string means the change breaks no rule.
        std::string fault = ChangeFault(change);
        if (fault.empty() && plan.Plan.Changes.size() >= MaxChangesInPlan)
            fault = "more than " + std::to_string(MaxChangesInPlan) + " changes: a plan holds at most "
                + std::to_string(MaxChangesInPlan);
        if (!fault.empty()) {
            leaveOut(plan, ChangeLeftOutWords(plan.Name, change, fault));
            continue;
        }
        plan.Plan.Changes.push_back(std::move(change));
    }
    // An error in this pass still returns the plans and debts already read, with Error set.
    if (changes.lastError().isValid())
        loaded.Error = changes.lastError().text();
    return loaded;
}

// The plan row goes in first so that the plan_id the debts and changes refer to exists. Each later
// step runs only if the one before it succeeded.
QSqlError InsertPlan(QSqlDatabase& db, const StoredPlan& plan)
{
    const DebtPlan& p = plan.Plan;
    QSqlError error = Run(db,
        QStringLiteral("INSERT INTO plans (id, name, strategy, pledge_cents, deferred, start_year, start_month,"
                       " changed_utc_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { plan.Id, plan.Name, int(p.Strategy), qint64(p.PledgeCents), p.Deferred ? 1 : 0, p.Start.Year,
            p.Start.Month, UtcMs(plan.LastChanged) });
    if (!error.isValid())
        error = InsertDebtRows(db, plan);
    return error.isValid() ? error : InsertChangeRows(db, plan.Id, p.Changes);
}

// Only the plan row changes; its debts and changes are left as they are.
QSqlError UpdatePlanRow(QSqlDatabase& db, const StoredPlan& plan)
{
    const DebtPlan& p = plan.Plan;
    return Run(db,
        QStringLiteral("UPDATE plans SET name = ?, strategy = ?, pledge_cents = ?, deferred = ?, start_year = ?,"
                       " start_month = ?, changed_utc_ms = ? WHERE id = ?"),
        { plan.Name, int(p.Strategy), qint64(p.PledgeCents), p.Deferred ? 1 : 0, p.Start.Year, p.Start.Month,
            UtcMs(plan.LastChanged), plan.Id });
}

// The schema declares ON DELETE CASCADE on debts and changes for plan_id.
QSqlError DeletePlan(QSqlDatabase& db, PlanId id)
{
    return Run(db, QStringLiteral("DELETE FROM plans WHERE id = ?"), { id });
}

// Drops all of the plan's debt rows and writes plan.Plan.Debts again with fresh positions from 0.
QSqlError ReplaceDebts(QSqlDatabase& db, const StoredPlan& plan)
{
    QSqlError error = Run(db, QStringLiteral("DELETE FROM debts WHERE plan_id = ?"), { plan.Id });
    return error.isValid() ? error : InsertDebtRows(db, plan);
}

// Makes room first. For example, with debts at 0, 1 and 2, inserting at 1 moves the rows at 1 and
// 2 to 2 and 3, then writes the new row at 1.
QSqlError InsertDebt(QSqlDatabase& db, PlanId id, int index, const Debt& debt)
{
    QSqlError error = Run(db, QStringLiteral("UPDATE debts SET position = position + 1 WHERE plan_id = ? AND position >= ?"),
        { id, index });
    return error.isValid() ? error : InsertDebtRow(db, id, index, debt);
}

// Uses SQLite's row-value assignment: the thirteen debt values, then plan_id and position for the
// WHERE. The position itself does not change.
QSqlError UpdateDebt(QSqlDatabase& db, PlanId id, int index, const Debt& debt)
{
    return Run(db,
        QStringLiteral("UPDATE debts SET (%1) = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE plan_id = ? AND position = ?")
            .arg(DebtColumns),
        DebtValues(debt) + QList<QVariant> { id, index });
}

QSqlError DeleteDebt(QSqlDatabase& db, PlanId id, int index)
{
    QSqlError error = Run(db, QStringLiteral("DELETE FROM debts WHERE plan_id = ? AND position = ?"), { id, index });
    // Closes the gap. For example, deleting 1 from 0 to 3 moves the rows at 2 and 3 to 1 and 2.
    if (!error.isValid())
        error = Run(db, QStringLiteral("UPDATE debts SET position = position - 1 WHERE plan_id = ? AND position > ?"),
            { id, index });
    return error;
}

QSqlError MoveDebt(QSqlDatabase& db, PlanId id, int from, int to)
{
    // The moving row steps out of the way (-1), the rows between close up, then it lands.
    QSqlError error = Run(db, QStringLiteral("UPDATE debts SET position = -1 WHERE plan_id = ? AND position = ?"), { id, from });
    if (!error.isValid()) {
        // For example, from 0 to 2 over rows 0 to 3: row 0 goes to -1, rows 1 and 2 become 0 and
        // 1, and the row at -1 lands at 2. From 3 to 1, rows 1 and 2 become 2 and 3 instead. When
        // from equals to, neither range matches and the row returns to its place.
        error = from < to
            ? Run(db, QStringLiteral("UPDATE debts SET position = position - 1 WHERE plan_id = ? AND position > ? AND position <= ?"),
                  { id, from, to })
            : Run(db, QStringLiteral("UPDATE debts SET position = position + 1 WHERE plan_id = ? AND position >= ? AND position < ?"),
                  { id, to, from });
    }
    if (!error.isValid())
        error = Run(db, QStringLiteral("UPDATE debts SET position = ? WHERE plan_id = ? AND position = -1"), { to, id });
    return error;
}

QSqlError ReplaceAllPlans(QSqlDatabase& db, const std::vector<StoredPlan>& plans)
{
    // Changes and debts are deleted before plans, so no row is left pointing at a plan that is
    // gone.
    QSqlError error = Run(db, QStringLiteral("DELETE FROM changes"), {});
    if (!error.isValid())
        error = Run(db, QStringLiteral("DELETE FROM debts"), {});
    if (!error.isValid())
        error = Run(db, QStringLiteral("DELETE FROM plans"), {});
    // Inserting stops at the first plan that fails, and the plans written before it remain.
    for (const StoredPlan& plan : plans) {
        if (error.isValid())
            break;
        error = InsertPlan(db, plan);
    }
    return error;
}

QSqlError ReplaceChanges(QSqlDatabase& db, PlanId id, const std::vector<PlanChange>& changes)
{
    // Positions are rewritten from 0 in the vector's order, and an empty vector simply clears the
    // plan's changes.
    QSqlError error = Run(db, QStringLiteral("DELETE FROM changes WHERE plan_id = ?"), { id });
    return error.isValid() ? error : InsertChangeRows(db, id, changes);
}

}  // namespace quenlow
