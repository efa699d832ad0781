// The file's schema version: a new file gets the current schema, a version 1 file typed out by
// hand reads back, and the runner takes each step once, in a transaction of its own, rolls a
// failing step back and leaves a newer file alone.

#include "StoreTestSupport.h"

#include "store/StoreSchema.h"

#include <QtTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

const QString Fixtures = QStringLiteral(QUENLOW_STORE_FIXTURES);

QString Columns(const RawConnection& raw, const QString& table)
{
    QSqlQuery query(raw.db());
    QStringList names;
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        while (query.next())
            names << query.value(1).toString();
    }
    return names.join(u',');
}

// Version 1 as this program has it, then a made-up version 2 with two steps.
std::vector<SchemaMigration> WithVersionTwo(const QString& secondStatement)
{
    std::vector<SchemaMigration> steps(PlanStoreMigrations().begin(), PlanStoreMigrations().end());
    steps.push_back({ 2, { QStringLiteral("ALTER TABLE plans ADD COLUMN colour TEXT NOT NULL DEFAULT 'blue'"),
                              secondStatement } });
    return steps;
}

}  // namespace

class StoreMigrationsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { QVERIFY2(QSqlDatabase::connectionNames().isEmpty(), "a connection was left behind"); }
    void newFileGetsTheCurrentSchema();
    void versionOneFileReadsBack();
    void runnerTakesEachStepOnce();
    void failingStepIsRolledBackAndEarlierStepsStay();
    void newerFileIsLeftAlone();

private:
    QString dbPath() const { return dir_->filePath(QStringLiteral("plans.sqlite")); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void StoreMigrationsTest::newFileGetsTheCurrentSchema()
{
    {
        PlanStore store(OptionsFor(dbPath()));
        QCOMPARE(store.saveState(), SaveState::Saved);
    }
    RawConnection raw(dbPath());
    // Version 1 is the first schema: a new file is at it, and nothing older exists yet.
    QCOMPARE(CurrentSchemaVersion(), 1);
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
    QCOMPARE(Columns(raw, QStringLiteral("plans")),
        QStringLiteral("id,name,strategy,pledge_cents,deferred,start_year,start_month,changed_utc_ms"));
    QCOMPARE(Columns(raw, QStringLiteral("debts")),
        QStringLiteral("id,plan_id,position,name,apr_hundredths,balance_cents,monthly_payment_cents,"
                       "minimum_payment_cents,note"));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
}

void StoreMigrationsTest::versionOneFileReadsBack()
{
    QVERIFY(RunScript(dbPath(), Fixtures + QStringLiteral("/plans-v1.sql")));
    PlanStore store(OptionsFor(dbPath()));
    QCOMPARE(store.saveState(), SaveState::Saved);
    QVERIFY(store.takeNotices().isEmpty());

    const std::vector<PlanSummary> list = store.plans();
    QCOMPARE(list.size(), 2u);
    QCOMPARE(list[0].Id, PlanId(3));
    QCOMPARE(list[1].Id, PlanId(7));
    QCOMPARE(list[1].Name, QStringLiteral("If I get the raise, \"soon\""));
    QCOMPARE(list[1].LastChanged, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));

    const StoredPlan today = *store.plan(3);
    QCOMPARE(today.Name, QStringLiteral("Today"));
    QCOMPARE(today.LastChanged, QDateTime(QDate(2026, 12, 25), QTime(10, 25), Qt::UTC));
    DebtPlan expected;
    expected.Debts = { MakeDebt("Visa", 1980, 300000, 9000, 6000, "from college"),
        MakeDebt("Crédit 💳, \"store\"", 2400, 150000, 4500, 3000), MakeDebt("Car loan", 675, 1200000, 45000, 45000) };
    expected.Strategy = PlanStrategy::Custom;
    expected.PledgeCents = 10000;
    expected.Deferred = true;
    expected.Start = { 2027, 2 };
    QVERIFY(today.Plan == expected);

    DebtPlan raise;
    raise.Strategy = PlanStrategy::LowestPayment;
    raise.Start = { 2026, 12 };
    QVERIFY(store.plan(7)->Plan == raise);

    // The next plan is numbered after the file's, and deleting one takes its debts along.
    QCOMPARE(store.createPlan(QStringLiteral("New")), PlanId(8));
    QVERIFY(store.deletePlan(3));
    RawConnection raw(dbPath());
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM debts")), QStringLiteral("0"));
}

void StoreMigrationsTest::runnerTakesEachStepOnce()
{
    QVERIFY(RunScript(dbPath(), Fixtures + QStringLiteral("/plans-v1.sql")));
    RawConnection raw(dbPath());
    QSqlDatabase db = raw.db();
    const auto steps = WithVersionTwo(QStringLiteral("UPDATE plans SET colour = 'green' WHERE id = 7"));

    const MigrationResult first = RunMigrations(db, steps);
    QVERIFY2(first.Ok, qPrintable(first.Error));
    QCOMPARE(first.Version, 2);
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(colour, ',') FROM (SELECT colour FROM plans ORDER BY id)")),
        QStringLiteral("blue,green"));

    // Run again: nothing left to do (a second ALTER would fail on the existing column).
    const MigrationResult again = RunMigrations(db, steps);
    QVERIFY2(again.Ok, qPrintable(again.Error));
    QCOMPARE(again.Version, 2);

    // And from an empty file every step runs in order.
    RawConnection fresh(dir_->filePath(QStringLiteral("fresh.sqlite")));
    QSqlDatabase freshDb = fresh.db();
    const MigrationResult fromNothing = RunMigrations(freshDb, steps);
    QVERIFY2(fromNothing.Ok, qPrintable(fromNothing.Error));
    QCOMPARE(fresh.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    QCOMPARE(Columns(fresh, QStringLiteral("plans")),
        QStringLiteral("id,name,strategy,pledge_cents,deferred,start_year,start_month,changed_utc_ms,colour"));
}

void StoreMigrationsTest::failingStepIsRolledBackAndEarlierStepsStay()
{
    RawConnection raw(dbPath());
    QSqlDatabase db = raw.db();
    const auto steps = WithVersionTwo(QStringLiteral("UPDATE no_such_table SET x = 1"));

    const MigrationResult result = RunMigrations(db, steps);
    QVERIFY(!result.Ok);
    QCOMPARE(result.Version, 1);  // step 1 committed on its own
    QVERIFY2(result.Error.startsWith(QStringLiteral("updating the file to version 2 failed: ")), qPrintable(result.Error));
    QVERIFY2(result.Error.contains(QStringLiteral("no_such_table")), qPrintable(result.Error));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
    // The step's first statement went back with it.
    QCOMPARE(Columns(raw, QStringLiteral("plans")),
        QStringLiteral("id,name,strategy,pledge_cents,deferred,start_year,start_month,changed_utc_ms"));
}

void StoreMigrationsTest::newerFileIsLeftAlone()
{
    QVERIFY(RunScript(dbPath(), Fixtures + QStringLiteral("/plans-v1.sql")));
    RawConnection raw(dbPath());
    QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 5")));
    QSqlDatabase db = raw.db();
    const MigrationResult result = RunMigrations(db, PlanStoreMigrations());
    QVERIFY(!result.Ok);
    QCOMPARE(result.Version, 5);
    QCOMPARE(result.Error, QStringLiteral("it is version 5 and this program knows up to version 1"));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("5"));
}

QTEST_GUILESS_MAIN(StoreMigrationsTest)
#include "tst_storemigrations.moc"
