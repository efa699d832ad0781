#include "store/PlanTables.h"

#include "engine/DebtFields.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>

namespace quenlow {

namespace {

// Prepares `sql`, binds `values` in order and runs it; what went wrong, if anything.
QSqlError Run(QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> values)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return query.lastError();
    for (const QVariant& value : values)
        query.addBindValue(value);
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

QSqlError InsertDebtRow(QSqlDatabase& db, PlanId id, int position, const Debt& debt)
{
    return Run(db,
        QStringLiteral("INSERT INTO debts (plan_id, position, name, apr_hundredths, balance_cents,"
                       " monthly_payment_cents, minimum_payment_cents, note) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { id, position, Text(debt.Name), debt.AprHundredths, qint64(debt.BalanceCents),
            qint64(debt.MonthlyPaymentCents), qint64(debt.MinimumPaymentCents), Text(debt.Note) });
}

QSqlError InsertDebtRows(QSqlDatabase& db, const StoredPlan& plan)
{
    for (std::size_t i = 0; i < plan.Plan.Debts.size(); ++i) {
        if (QSqlError error = InsertDebtRow(db, plan.Id, int(i), plan.Plan.Debts[i]); error.isValid())
            return error;
    }
    return {};
}

// What a user is told of a debt left out: which, why, and what it held, so it can be added again.
QString LeftOutWords(const QString& planName, const Debt& debt, const DebtFault& fault)
{
    const auto words = [](const std::string& text) { return QString::fromStdString(text); };
    return QStringLiteral("The debt \"%1\" was left out of the plan \"%2\": %3. It reads APR %4%, balance %5, monthly "
                          "payment %6, minimum payment %7 in the plans file; add it again in the planner with figures that "
                          "keep these rules.")
        .arg(words(debt.Name), planName, words(fault.Message), words(PercentText(debt.AprHundredths)),
            words(DollarsText(debt.BalanceCents)), words(DollarsText(debt.MonthlyPaymentCents)),
            words(DollarsText(debt.MinimumPaymentCents)));
}

bool KnownStrategy(int number)
{
    for (PlanStrategy strategy : AllStrategies) {
        if (int(strategy) == number)
            return true;
    }
    return false;
}

}  // namespace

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
        plan.LastChanged = QDateTime::fromMSecsSinceEpoch(plans.value(7).toLongLong(), Qt::UTC);
        indexOf[plan.Id] = loaded.Plans.size();
        loaded.Plans.push_back(std::move(plan));
    }
    if (plans.lastError().isValid()) {
        loaded.Error = plans.lastError().text();
        return loaded;
    }

    QSqlQuery debts(db);
    debts.setForwardOnly(true);
    if (!debts.exec(QStringLiteral("SELECT plan_id, name, apr_hundredths, balance_cents, monthly_payment_cents,"
                                   " minimum_payment_cents, note FROM debts ORDER BY plan_id, position"))) {
        loaded.Error = debts.lastError().text();
        return loaded;
    }
    while (debts.next()) {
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
        StoredPlan& plan = loaded.Plans[owner->second];
        std::optional<DebtFault> fault = CheckDebtAmong(plan.Plan.Debts, -1, debt);
        if (!fault && plan.Plan.Debts.size() >= MaxDebtsInPlan)
            fault = DebtFault { DebtField::Name, "More than " + std::to_string(MaxDebtsInPlan) + " debts: a plan holds at most "
                                                     + std::to_string(MaxDebtsInPlan) };
        if (fault) {
            loaded.LeftOut << LeftOutWords(plan.Name, debt, *fault);
            if (loaded.PlansWithLeftOut.empty() || loaded.PlansWithLeftOut.back() != plan.Id)
                loaded.PlansWithLeftOut.push_back(plan.Id);
            continue;
        }
        plan.Plan.Debts.push_back(std::move(debt));
    }
    if (debts.lastError().isValid())
        loaded.Error = debts.lastError().text();
    return loaded;
}

QSqlError InsertPlan(QSqlDatabase& db, const StoredPlan& plan)
{
    const DebtPlan& p = plan.Plan;
    QSqlError error = Run(db,
        QStringLiteral("INSERT INTO plans (id, name, strategy, pledge_cents, deferred, start_year, start_month,"
                       " changed_utc_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { plan.Id, plan.Name, int(p.Strategy), qint64(p.PledgeCents), p.Deferred ? 1 : 0, p.Start.Year,
            p.Start.Month, UtcMs(plan.LastChanged) });
    return error.isValid() ? error : InsertDebtRows(db, plan);
}

QSqlError UpdatePlanRow(QSqlDatabase& db, const StoredPlan& plan)
{
    const DebtPlan& p = plan.Plan;
    return Run(db,
        QStringLiteral("UPDATE plans SET name = ?, strategy = ?, pledge_cents = ?, deferred = ?, start_year = ?,"
                       " start_month = ?, changed_utc_ms = ? WHERE id = ?"),
        { plan.Name, int(p.Strategy), qint64(p.PledgeCents), p.Deferred ? 1 : 0, p.Start.Year, p.Start.Month,
            UtcMs(plan.LastChanged), plan.Id });
}

QSqlError DeletePlan(QSqlDatabase& db, PlanId id)
{
    return Run(db, QStringLiteral("DELETE FROM plans WHERE id = ?"), { id });
}

QSqlError ReplaceDebts(QSqlDatabase& db, const StoredPlan& plan)
{
    QSqlError error = Run(db, QStringLiteral("DELETE FROM debts WHERE plan_id = ?"), { plan.Id });
    return error.isValid() ? error : InsertDebtRows(db, plan);
}

QSqlError InsertDebt(QSqlDatabase& db, PlanId id, int index, const Debt& debt)
{
    QSqlError error = Run(db, QStringLiteral("UPDATE debts SET position = position + 1 WHERE plan_id = ? AND position >= ?"),
        { id, index });
    return error.isValid() ? error : InsertDebtRow(db, id, index, debt);
}

QSqlError UpdateDebt(QSqlDatabase& db, PlanId id, int index, const Debt& debt)
{
    return Run(db,
        QStringLiteral("UPDATE debts SET name = ?, apr_hundredths = ?, balance_cents = ?, monthly_payment_cents = ?,"
                       " minimum_payment_cents = ?, note = ? WHERE plan_id = ? AND position = ?"),
        { Text(debt.Name), debt.AprHundredths, qint64(debt.BalanceCents), qint64(debt.MonthlyPaymentCents),
            qint64(debt.MinimumPaymentCents), Text(debt.Note), id, index });
}

QSqlError DeleteDebt(QSqlDatabase& db, PlanId id, int index)
{
    QSqlError error = Run(db, QStringLiteral("DELETE FROM debts WHERE plan_id = ? AND position = ?"), { id, index });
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
    QSqlError error = Run(db, QStringLiteral("DELETE FROM debts"), {});
    if (!error.isValid())
        error = Run(db, QStringLiteral("DELETE FROM plans"), {});
    for (const StoredPlan& plan : plans) {
        if (error.isValid())
            break;
        error = InsertPlan(db, plan);
    }
    return error;
}

// TEMPORARY until the changes table lands: changes live in memory only.
QSqlError ReplaceChanges(QSqlDatabase&, PlanId, const std::vector<PlanChange>&)
{
    return {};
}

}  // namespace quenlow
