// The file's schema version: a new file gets the current schema, a version 1 file typed out by
// hand reads back the same plans (brought up to version 2, or as it is when read-only), the
// version 2 file the program made reads back every added field, both hold the tables' rules, and
// the runner takes each step once, in a transaction of its own, rolls a
// failing step back and leaves a newer file alone.

#include "StoreTestSupport.h"

#include "store/StoreSchema.h"
#include "support/FileModesHold.h"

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

// The versions as this program has them, then a made-up next version with two steps.
const int Next = 3;

std::vector<SchemaMigration> WithNextVersion(const QString& secondStatement)
{
    std::vector<SchemaMigration> steps(PlanStoreMigrations().begin(), PlanStoreMigrations().end());
    steps.push_back({ Next, { QStringLiteral("ALTER TABLE plans ADD COLUMN colour TEXT NOT NULL DEFAULT 'blue'"),
                                 secondStatement } });
    return steps;
}

const QString PlanColumns = QStringLiteral("id,name,strategy,pledge_cents,deferred,start_year,start_month,changed_utc_ms");
const QString DebtColumns = QStringLiteral(
    "id,plan_id,position,name,apr_hundredths,balance_cents,monthly_payment_cents,minimum_payment_cents,note,"
    "promo_apr_hundredths,promo_until_year,promo_until_month,minimum_rule,minimum_percent_hundredths,minimum_floor_cents,"
    "fixed_payment");
const QString ChangeColumns = QStringLiteral("id,plan_id,position,year,month,kind,amount_cents,debt_name");

// The version 1 fixture's plan "Today", worked out from its rows by hand.
DebtPlan TodayOfVersionOne()
{
    DebtPlan plan;
    plan.Debts = { MakeDebt("Visa", 1980, 300000, 9000, 6000, "from college"),
        MakeDebt("Crédit 💳, \"store\"", 2400, 150000, 4500, 3000), MakeDebt("Car loan", 675, 1200000, 45000, 45000) };
    plan.Strategy = PlanStrategy::Custom;
    plan.PledgeCents = 10000;
    plan.Deferred = true;
    plan.Start = { 2027, 2 };
    return plan;
}

// The version 2 fixture's plan "Life", worked out from its rows by hand.
DebtPlan LifeOfVersionTwo()
{
    DebtPlan plan;
    Debt transfer = MakeDebt("Balance transfer", 2499, 480000, 20000, 0, "0% until September");
    transfer.PromoAprHundredths = 299;
    transfer.PromoUntil = YearMonth { 2027, 9 };
    transfer.Minimum = MinimumRule::Percent;
    transfer.MinimumPercentHundredths = 250;
    transfer.MinimumFloorCents = 2500;
    Debt store = MakeDebt("Store card", 2499, 150000, 9000, 0);
    store.Minimum = MinimumRule::PercentPlusInterest;
    store.MinimumPercentHundredths = 100;
    Debt car = MakeDebt("Car loan", 675, 1200000, 45000, 45000);
    car.FixedPayment = true;
    plan.Debts = { transfer, store, car, MakeDebt("Payday loan", 99'999, 60000, 30000, 30000) };
    plan.Strategy = PlanStrategy::HighestApr;
    plan.PledgeCents = 10000;
    plan.Start = { 2027, 1 };
    plan.Changes = { { { 2027, 3 }, ChangeKind::Extra, 120000, "Payday loan" }, { { 2027, 6 }, ChangeKind::Pledge, 25000, {} },
        { { 2027, 3 }, ChangeKind::Extra, 5000, {} } };
    return plan;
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
    void readOnlyVersionOneFileReadsBackUnchanged();
    void versionTwoFileReadsBack();
    void tablesRefuseWhatTheRulesRefuse_data();
    void tablesRefuseWhatTheRulesRefuse();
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
    QCOMPARE(CurrentSchemaVersion(), 2);
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    QCOMPARE(Columns(raw, QStringLiteral("plans")), PlanColumns);
    QCOMPARE(Columns(raw, QStringLiteral("debts")), DebtColumns);
    QCOMPARE(Columns(raw, QStringLiteral("changes")), ChangeColumns);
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
    // Every figure to the cent, and none of the added fields: no promotion, fixed minimums, paid
    // as a card is, no changes.
    QVERIFY(today.Plan == TodayOfVersionOne());

    DebtPlan raise;
    raise.Strategy = PlanStrategy::LowestPayment;
    raise.Start = { 2026, 12 };
    QVERIFY(store.plan(7)->Plan == raise);

    {
        // Brought up to version 2, its rows kept and the added columns at their defaults.
        RawConnection raw(dbPath());
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
        QCOMPARE(Columns(raw, QStringLiteral("debts")), DebtColumns);
        QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(id || ':' || position || ':' || promo_apr_hundredths || ':'"
                                          " || ifnull(promo_until_year, '-') || ':' || minimum_rule || ':' || fixed_payment, ' ')"
                                          " FROM (SELECT * FROM debts ORDER BY id)")),
            QStringLiteral("11:2:0:-:0:0 12:0:0:-:0:0 13:1:0:-:0:0"));
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM changes")), QStringLiteral("0"));
    }

    // The next plan is numbered after the file's, and deleting one takes its debts and changes.
    QVERIFY(store.replaceChanges(3, { { { 2027, 5 }, ChangeKind::Extra, 5000, "Visa" } }));
    QCOMPARE(store.createPlan(QStringLiteral("New")), PlanId(8));
    QVERIFY(store.deletePlan(3));
    RawConnection raw(dbPath());
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM debts")), QStringLiteral("0"));
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM changes")), QStringLiteral("0"));
}

void StoreMigrationsTest::readOnlyVersionOneFileReadsBackUnchanged()
{
    // A file this program may not write is read as it is, at version 1, never brought up.
    QVERIFY(RunScript(dbPath(), Fixtures + QStringLiteral("/plans-v1.sql")));
    QVERIFY(QFile::setPermissions(dbPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = FileBytes(dbPath());
    {
        test::FileModesHold modes;
        PlanStore store(OptionsFor(dbPath()));
        QCOMPARE(store.saveState(), SaveState::NotSaved);
        QCOMPARE(store.plans().size(), 2u);
        QVERIFY(store.plan(3)->Plan == TodayOfVersionOne());
    }
    QCOMPARE(FileBytes(dbPath()), before);
}

void StoreMigrationsTest::versionTwoFileReadsBack()
{
    QVERIFY(RunScript(dbPath(), Fixtures + QStringLiteral("/plans-v2.sql")));
    PlanStore store(OptionsFor(dbPath()));
    QCOMPARE(store.saveState(), SaveState::Saved);
    QCOMPARE(store.takeNotices(), QStringList());
    QCOMPARE(store.plans().size(), 2u);
    const StoredPlan life = *store.plan(1);
    QCOMPARE(life.Name, QStringLiteral("Life"));
    QCOMPARE(life.LastChanged, QDateTime(QDate(2026, 12, 16), QTime(21, 30, 5, 250), Qt::UTC));
    QCOMPARE(life.Plan.Debts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        QVERIFY2(life.Plan.Debts[i] == LifeOfVersionTwo().Debts[i], life.Plan.Debts[i].Name.c_str());
    QVERIFY(life.Plan == LifeOfVersionTwo());
    QVERIFY(store.plan(2)->Plan == TodayOfVersionOne());
}

void StoreMigrationsTest::tablesRefuseWhatTheRulesRefuse_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("statement");
    const QStringList refused {
        QStringLiteral("UPDATE debts SET promo_apr_hundredths = 10001"),
        QStringLiteral("UPDATE debts SET promo_until_year = 2027"),
        QStringLiteral("UPDATE debts SET promo_until_year = 2027, promo_until_month = 13"),
        QStringLiteral("UPDATE debts SET minimum_rule = 3"),
        QStringLiteral("UPDATE debts SET minimum_percent_hundredths = -1"),
        QStringLiteral("UPDATE debts SET minimum_floor_cents = -1"),
        QStringLiteral("UPDATE debts SET fixed_payment = 2"),
        QStringLiteral("INSERT INTO changes (plan_id, position, year, month, kind, amount_cents) VALUES (3, 0, 2027, 13, 1, 5)"),
        QStringLiteral("INSERT INTO changes (plan_id, position, year, month, kind, amount_cents) VALUES (3, 0, 2027, 1, 3, 5)"),
        QStringLiteral("INSERT INTO changes (plan_id, position, year, month, kind, amount_cents) VALUES (3, 0, 2027, 1, 1, -5)"),
        QStringLiteral("INSERT INTO changes (plan_id, position, year, month, kind, amount_cents, debt_name)"
                       " VALUES (3, 0, 2027, 1, 2, 5, 'Visa')"),
        QStringLiteral("INSERT INTO changes (plan_id, position, year, month, kind, amount_cents) VALUES (99, 0, 2027, 1, 1, 5)"),
    };
    // A file brought up from version 1 holds the same rules as one made at version 2.
    for (const QString& fixture : { QStringLiteral("plans-v1.sql"), QStringLiteral("plans-v2.sql") }) {
        for (const QString& statement : refused)
            QTest::addRow("%s: %s", qPrintable(fixture), qPrintable(statement)) << fixture << statement;
    }
}

void StoreMigrationsTest::tablesRefuseWhatTheRulesRefuse()
{
    QFETCH(QString, fixture);
    QFETCH(QString, statement);
    QVERIFY(RunScript(dbPath(), Fixtures + u'/' + fixture));
    if (fixture.contains(QLatin1String("v2"))) {
        // The version 2 file has no plan 3: its plan "Today" is plan 2.
        statement.replace(QLatin1String("VALUES (3,"), QLatin1String("VALUES (2,"));
    }
    {
        PlanStore store(OptionsFor(dbPath()));  // brings the file up to the current version
        QCOMPARE(store.saveState(), SaveState::Saved);
    }
    RawConnection raw(dbPath());
    QVERIFY(raw.exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO changes (plan_id, position, year, month, kind, amount_cents)"
                                    " SELECT min(id), 9, 2027, 1, 2, 0 FROM plans")));  // a good row goes in
    QVERIFY2(!raw.exec(statement), qPrintable(statement));
}

void StoreMigrationsTest::runnerTakesEachStepOnce()
{
    QVERIFY(RunScript(dbPath(), Fixtures + QStringLiteral("/plans-v1.sql")));
    RawConnection raw(dbPath());
    QSqlDatabase db = raw.db();
    const auto steps = WithNextVersion(QStringLiteral("UPDATE plans SET colour = 'green' WHERE id = 7"));

    const MigrationResult first = RunMigrations(db, steps);
    QVERIFY2(first.Ok, qPrintable(first.Error));
    QCOMPARE(first.Version, Next);
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));
    QCOMPARE(Columns(raw, QStringLiteral("debts")), DebtColumns);
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(colour, ',') FROM (SELECT colour FROM plans ORDER BY id)")),
        QStringLiteral("blue,green"));

    // Run again: nothing left to do (a second ALTER would fail on the existing column).
    const MigrationResult again = RunMigrations(db, steps);
    QVERIFY2(again.Ok, qPrintable(again.Error));
    QCOMPARE(again.Version, Next);

    // And from an empty file every step runs in order.
    RawConnection fresh(dir_->filePath(QStringLiteral("fresh.sqlite")));
    QSqlDatabase freshDb = fresh.db();
    const MigrationResult fromNothing = RunMigrations(freshDb, steps);
    QVERIFY2(fromNothing.Ok, qPrintable(fromNothing.Error));
    QCOMPARE(fresh.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));
    QCOMPARE(Columns(fresh, QStringLiteral("plans")), PlanColumns + QStringLiteral(",colour"));
    QCOMPARE(Columns(fresh, QStringLiteral("changes")), ChangeColumns);
}

void StoreMigrationsTest::failingStepIsRolledBackAndEarlierStepsStay()
{
    RawConnection raw(dbPath());
    QSqlDatabase db = raw.db();
    const auto steps = WithNextVersion(QStringLiteral("UPDATE no_such_table SET x = 1"));

    const MigrationResult result = RunMigrations(db, steps);
    QVERIFY(!result.Ok);
    QCOMPARE(result.Version, Next - 1);  // the steps before committed on their own
    QVERIFY2(result.Error.startsWith(QStringLiteral("updating the file to version 3 failed: ")), qPrintable(result.Error));
    QVERIFY2(result.Error.contains(QStringLiteral("no_such_table")), qPrintable(result.Error));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    // The step's first statement went back with it.
    QCOMPARE(Columns(raw, QStringLiteral("plans")), PlanColumns);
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
    QCOMPARE(result.Error, QStringLiteral("it is version 5 and this program knows up to version 2"));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("5"));
}

QTEST_GUILESS_MAIN(StoreMigrationsTest)
#include "tst_storemigrations.moc"
