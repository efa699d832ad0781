// PlanSession on a real store: each change one QUndoCommand that the stack's redo() makes, a
// refused change leaving no step, one setting changed over and over as one step, the many-debt
// changes an import applies through (append, insert, replace, a new plan) as one step each, and
// changes made on the store without a session taken as steps without being made twice.

#include "engine/ExampleDebts.h"
#include "planner/LastPlan.h"
#include "planner/PlanSession.h"
#include "store/PlanStore.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

namespace {

const Debt CarLoan { "Car loan", 650, 1200000, 35000, 35000, {} };
const Debt StoreCard { "Store card", 2499, 120050, 6000, 6000, {} };

// The five example cards in a plan of a store of its own, open in a session.
struct SessionFixture {
    FakePlatformGuard guard;
    QTemporaryDir folder;
    PlanStore store { StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} } };
    PlanSession session { store };
    PlanId id = 0;

    explicit SessionFixture(std::vector<Debt> debts = ExampleCardDebts())
    {
        DebtPlan plan;
        plan.Debts = std::move(debts);
        id = store.createPlan(QStringLiteral("Cards"), plan);
        session.openPlan(id);
    }

    QUndoStack& undo() { return session.undoStack(); }
    std::vector<Debt> stored(PlanId plan = 0) const { return store.plan(plan ? plan : id)->Plan.Debts; }
    QStringList storedNames(PlanId plan = 0) const
    {
        QStringList names;
        for (const Debt& debt : stored(plan))
            names << QString::fromStdString(debt.Name);
        return names;
    }
};

}  // namespace

class TestPlanSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void stackRedoMakesEachChange();
    void refusedChangeLeavesNoStep();
    void oneSettingChangedAgainIsOneStep();
    void manyDebtsGoInAsOneStep_data();
    void manyDebtsGoInAsOneStep();
    void unchangedDebtsPushNothing();
    void newPlanWithContentIsOneStep();
    void madeChangesAreTakenWithoutBeingMadeTwice();
    void moveOnAnotherStrategySwitchesToCustom();
};

void TestPlanSession::stackRedoMakesEachChange()
{
    SessionFixture f;
    QVERIFY(f.session.deleteDebt(0));
    QCOMPARE(f.storedNames(), (QStringList { "Card 2", "Card 3", "Card 4", "Card 5" }));
    QCOMPARE(f.undo().undoText(), QStringLiteral("Delete Card 1"));
    f.undo().undo();
    QCOMPARE(f.storedNames(), (QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
    // The stack's own redo() makes the change again, as it made it when pushed.
    f.undo().redo();
    QCOMPARE(f.storedNames(), (QStringList { "Card 2", "Card 3", "Card 4", "Card 5" }));
    QCOMPARE(f.session.plan().Debts.size(), std::size_t(4));
}

void TestPlanSession::refusedChangeLeavesNoStep()
{
    // A plan of a hundred debts, the most the store takes: a hundred and first is refused there.
    std::vector<Debt> hundred;
    for (int i = 1; i <= int(MaxDebtsInPlan); ++i)
        hundred.push_back(Debt { "Card " + std::to_string(i), 1790, 10000, 500, 500, {} });
    SessionFixture f(hundred);
    QVERIFY(f.session.deleteDebt(99));
    QVERIFY(f.session.insertDebt(99, hundred.back()));
    QCOMPARE(f.undo().count(), 2);

    QVERIFY(!f.session.insertDebt(100, CarLoan));
    QCOMPARE(f.undo().count(), 2);
    QCOMPARE(f.undo().undoText(), QStringLiteral("Add Card 100"));
    QCOMPARE(f.stored().size(), std::size_t(100));
    QVERIFY(!f.session.appendDebts({ CarLoan }, QStringLiteral("Import debts")));
    QCOMPARE(f.undo().count(), 2);
}

void TestPlanSession::oneSettingChangedAgainIsOneStep()
{
    SessionFixture f;
    PlanSettings settings = SettingsOf(f.session.plan());
    for (PlanStrategy strategy : { PlanStrategy::QuickElimination, PlanStrategy::Custom, PlanStrategy::LowestBalance }) {
        settings.Strategy = strategy;
        QVERIFY(f.session.changeSettings(settings));
    }
    QCOMPARE(f.undo().count(), 1);
    QCOMPARE(f.undo().undoText(), QStringLiteral("Change strategy"));
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::LowestBalance);

    // Another setting is a step of its own.
    settings.PledgeCents = 5000;
    QVERIFY(f.session.changeSettings(settings));
    QCOMPARE(f.undo().count(), 2);
    f.undo().undo();
    f.undo().undo();
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::HighestApr);

    // Back where it started, the step goes: there is nothing to take back.
    f.undo().clear();
    settings = SettingsOf(f.session.plan());
    settings.Strategy = PlanStrategy::QuickElimination;
    QVERIFY(f.session.changeSettings(settings));
    settings.Strategy = PlanStrategy::HighestApr;
    QVERIFY(f.session.changeSettings(settings));
    QCOMPARE(f.undo().count(), 0);
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::HighestApr);
}

void TestPlanSession::manyDebtsGoInAsOneStep_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("appended") << "append"
                              << QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5", "Store card", "Car loan" };
    QTest::newRow("inserted after the second")
        << "insert" << QStringList { "Card 1", "Card 2", "Store card", "Car loan", "Card 3", "Card 4", "Card 5" };
    QTest::newRow("replacing them") << "replace" << QStringList { "Store card", "Car loan" };
}

void TestPlanSession::manyDebtsGoInAsOneStep()
{
    QFETCH(QString, how);
    QFETCH(QStringList, after);
    SessionFixture f;
    QSignalSpy changed(&f.session, &PlanSession::planChanged);
    const std::vector<Debt> two { StoreCard, CarLoan };
    const QString step = QStringLiteral("Import debts");
    const bool made = how == "append" ? f.session.appendDebts(two, step)
        : how == "insert"             ? f.session.insertDebts(2, two, step)
                                      : f.session.replaceDebts(two, step);
    QVERIFY(made);
    QCOMPARE(f.storedNames(), after);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.undo().count(), 1);
    QCOMPARE(f.undo().undoText(), step);
    f.undo().undo();
    QVERIFY(f.stored() == ExampleCardDebts());
    f.undo().redo();
    QCOMPARE(f.storedNames(), after);
}

void TestPlanSession::unchangedDebtsPushNothing()
{
    SessionFixture f;
    QVERIFY(f.session.replaceDebts(ExampleCardDebts(), QStringLiteral("Example cards")));
    QVERIFY(f.session.appendDebts({}, QStringLiteral("Import debts")));
    // The file's debts are the plan's already.
    const DebtsImport same = f.session.importDebtsCsv("Name,APR,Balance,Monthly payment\n"
                                                      "Card 1,19.8,1543.68,32\nCard 2,17.9,2100,53\nCard 3,12.9,1784.32,37\n"
                                                      "Card 4,19.8,832.91,17\nCard 5,21,765.72,19\n");
    QVERIFY(same.Imported);
    QVERIFY(same.Problems.empty());
    QCOMPARE(f.undo().count(), 0);

    const DebtsImport other = f.session.importDebtsCsv("Name,APR,Balance,Monthly payment\nCar loan,6.5,12000,350\n");
    QVERIFY(other.Imported);
    QCOMPARE(f.storedNames(), QStringList { "Car loan" });
    QCOMPARE(f.undo().undoText(), QStringLiteral("Import debts"));
}

void TestPlanSession::newPlanWithContentIsOneStep()
{
    SessionFixture f;
    DebtPlan content;
    content.Debts = { StoreCard, CarLoan };
    content.Start = { 2027, 3 };
    const PlanId made = f.session.createPlan(QStringLiteral("Imported"), content);
    QVERIFY(made != 0);
    QCOMPARE(f.session.currentPlan(), made);
    QCOMPARE(f.storedNames(made), (QStringList { "Store card", "Car loan" }));
    QCOMPARE(f.undo().undoText(), QStringLiteral("New plan Imported"));
    f.undo().undo();
    QCOMPARE(f.store.plans().size(), std::size_t(1));
    QCOMPARE(f.session.currentPlan(), f.id);
    f.undo().redo();
    QCOMPARE(f.store.plans().size(), std::size_t(2));
    QCOMPARE(f.store.plans().back().Name, QStringLiteral("Imported"));
    QCOMPARE(f.store.plan(f.session.currentPlan())->Plan.Start, (YearMonth { 2027, 3 }));
}

void TestPlanSession::madeChangesAreTakenWithoutBeingMadeTwice()
{
    SessionFixture f;
    // Made on the store with no session about: an added debt, then another debt's new balance.
    QVERIFY(f.store.insertDebt(f.id, 5, CarLoan));
    Debt cheaper = ExampleCardDebts()[1];
    cheaper.BalanceCents = 180000;
    QVERIFY(f.store.updateDebt(f.id, 1, cheaper));

    PlanSession later(f.store);
    QVERIFY(later.openPlan(f.id));
    later.adoptChanges({ { f.id, 5, std::nullopt, CarLoan }, { f.id, 1, ExampleCardDebts()[1], cheaper } });
    QCOMPARE(later.undoStack().count(), 2);
    QCOMPARE(f.stored().size(), std::size_t(6));  // not added a second time
    QCOMPARE(f.stored()[1].BalanceCents, 180000);

    later.undoStack().undo();
    QCOMPARE(f.stored()[1].BalanceCents, 210000);
    later.undoStack().undo();
    QVERIFY(f.stored() == ExampleCardDebts());
    later.undoStack().redo();
    later.undoStack().redo();
    QCOMPARE(f.storedNames().last(), QStringLiteral("Car loan"));
    QCOMPARE(f.stored()[1].BalanceCents, 180000);
}

void TestPlanSession::moveOnAnotherStrategySwitchesToCustom()
{
    SessionFixture f;
    QVERIFY(f.session.moveDebt(0, 1));
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::Custom);
    QCOMPARE(f.storedNames().first(), QStringLiteral("Card 2"));
    QCOMPARE(f.undo().count(), 1);
    QCOMPARE(f.undo().undoText(), QStringLiteral("Move Card 1 down"));
    f.undo().undo();
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::HighestApr);
    QVERIFY(f.stored() == ExampleCardDebts());
    f.undo().redo();
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::Custom);
    QCOMPARE(f.storedNames().first(), QStringLiteral("Card 2"));
    // On Custom Arrangement already, a move changes the list alone.
    QVERIFY(f.session.moveDebt(2, 1));
    f.undo().undo();
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::Custom);
}

QTEST_MAIN(TestPlanSession)
#include "tst_plansession.moc"
