#include "store/StoreSchema.h"

#include "store/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace quenlow {

namespace {

// Version 1. Amounts are whole cents and the APR hundredths of a percent in INTEGER columns, so
// nothing on disk is floating point. A debt's place in its plan is `position` (0 first); the rows
// are numbered again by the store whenever the order changes. Deleting a plan deletes its debts.
const SchemaMigration CreateFirstSchema{
    1,
    {
        QStringLiteral("CREATE TABLE plans ("
                       " id INTEGER PRIMARY KEY,"
                       " name TEXT NOT NULL,"
                       " strategy INTEGER NOT NULL CHECK (strategy BETWEEN 1 AND 7),"
                       " pledge_cents INTEGER NOT NULL CHECK (pledge_cents >= 0),"
                       " deferred INTEGER NOT NULL CHECK (deferred IN (0, 1)),"
                       " start_year INTEGER NOT NULL,"
                       " start_month INTEGER NOT NULL CHECK (start_month BETWEEN 1 AND 12),"
                       " changed_utc_ms INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE debts ("
                       " id INTEGER PRIMARY KEY,"
                       " plan_id INTEGER NOT NULL REFERENCES plans(id) ON DELETE CASCADE,"
                       " position INTEGER NOT NULL,"
                       " name TEXT NOT NULL,"
                       " apr_hundredths INTEGER NOT NULL,"
                       " balance_cents INTEGER NOT NULL,"
                       " monthly_payment_cents INTEGER NOT NULL,"
                       " minimum_payment_cents INTEGER NOT NULL,"
                       " note TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE INDEX debts_by_plan ON debts (plan_id, position)"),
    },
};

// Version 2: what a debt may carry besides (a promotional rate until a month, a minimum worked out
// from the balance, a payment set by contract) and the plan's changes by month. The defaults are
// a debt without any of them, so a version 1 debt reads back as it was. A promotion's month is
// both columns or neither. A change's debt name is NULL when it is aimed at no debt, and only an
// extra payment is aimed at one.
const SchemaMigration AddPromotionsRulesAndChanges{
    2,
    {
        QStringLiteral("ALTER TABLE debts ADD COLUMN promo_apr_hundredths INTEGER NOT NULL DEFAULT 0"
                       " CHECK (promo_apr_hundredths BETWEEN 0 AND 10000)"),
        QStringLiteral("ALTER TABLE debts ADD COLUMN promo_until_year INTEGER NULL DEFAULT NULL"),
        QStringLiteral("ALTER TABLE debts ADD COLUMN promo_until_month INTEGER NULL DEFAULT NULL"
                       " CHECK ((promo_until_year IS NULL) = (promo_until_month IS NULL)"
                       " AND (promo_until_month IS NULL OR promo_until_month BETWEEN 1 AND 12))"),
        QStringLiteral("ALTER TABLE debts ADD COLUMN minimum_rule INTEGER NOT NULL DEFAULT 0"
                       " CHECK (minimum_rule IN (0, 1, 2))"),
        QStringLiteral("ALTER TABLE debts ADD COLUMN minimum_percent_hundredths INTEGER NOT NULL DEFAULT 0"
                       " CHECK (minimum_percent_hundredths BETWEEN 0 AND 10000)"),
        QStringLiteral("ALTER TABLE debts ADD COLUMN minimum_floor_cents INTEGER NOT NULL DEFAULT 0"
                       " CHECK (minimum_floor_cents >= 0)"),
        QStringLiteral("ALTER TABLE debts ADD COLUMN fixed_payment INTEGER NOT NULL DEFAULT 0"
                       " CHECK (fixed_payment IN (0, 1))"),
        QStringLiteral("CREATE TABLE changes ("
                       " id INTEGER PRIMARY KEY,"
                       " plan_id INTEGER NOT NULL REFERENCES plans(id) ON DELETE CASCADE,"
                       " position INTEGER NOT NULL,"
                       " year INTEGER NOT NULL,"
                       " month INTEGER NOT NULL CHECK (month BETWEEN 1 AND 12),"
                       " kind INTEGER NOT NULL CHECK (kind IN (1, 2)),"
                       " amount_cents INTEGER NOT NULL CHECK (amount_cents >= 0),"
                       " debt_name TEXT NULL,"
                       " CHECK (kind = 1 OR debt_name IS NULL))"),
        QStringLiteral("CREATE INDEX changes_by_plan ON changes (plan_id, position)"),
    },
};

const SchemaMigration Migrations[] = { CreateFirstSchema, AddPromotionsRulesAndChanges };

QString StepError(int toVersion, const QString& what)
{
    return QStringLiteral("updating the file to version %1 failed: %2").arg(toVersion).arg(what);
}

}  // namespace

std::span<const SchemaMigration> PlanStoreMigrations()
{
    return Migrations;
}

int CurrentSchemaVersion()
{
    return PlanStoreMigrations().back().ToVersion;
}

int ReadSchemaVersion(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

MigrationResult RunMigrations(QSqlDatabase& db, std::span<const SchemaMigration> migrations)
{
    MigrationResult result;
    result.Version = ReadSchemaVersion(db);
    if (result.Version < 0) {
        result.Error = QStringLiteral("its version cannot be read: %1").arg(db.lastError().text());
        return result;
    }
    const int newest = migrations.empty() ? 0 : migrations.back().ToVersion;
    if (result.Version > newest) {
        result.Error = QStringLiteral("it is version %1 and this program knows up to version %2")
                           .arg(result.Version)
                           .arg(newest);
        return result;
    }
    for (const SchemaMigration& step : migrations) {
        if (step.ToVersion <= result.Version)
            continue;
        Transaction transaction(db);
        if (!transaction.begun()) {
            result.Error = StepError(step.ToVersion, transaction.error().text());
            return result;
        }
        QSqlQuery query(db);
        QString failure;
        for (const QString& statement : step.Statements) {
            if (!query.exec(statement)) {
                failure = query.lastError().text();
                break;
            }
        }
        // PRAGMA takes no bound value; the version is this program's own integer.
        if (failure.isEmpty() && !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(step.ToVersion)))
            failure = query.lastError().text();
        if (failure.isEmpty() && !transaction.commit())
            failure = transaction.error().text();
        if (!failure.isEmpty()) {
            result.Error = StepError(step.ToVersion, failure);
            return result;  // the step is rolled back as the transaction goes
        }
        result.Version = step.ToVersion;
    }
    result.Ok = true;
    return result;
}

}  // namespace quenlow
