// PlanSession on a real store: each change one QUndoCommand that the stack's redo() makes, a
// refused change leaving no step, one setting changed over and over as one step, the many-debt
// changes an import applies through (append, insert, replace, a new plan) as one step each, and
// changes made on the store without a session taken as steps without being made twice, the
// plan's changes added, edited and deleted one step each, and the extras aimed at a debt
// following it when it is renamed or goes (and back on undo).

#include "engine/ExampleDebts.h"
#include "planner/LastPlan.h"
#include "planner/PlanSession.h"
#include "store/PlanStore.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>

#include <functional>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

namespace {

// Drives PlanSession against a PlanStore whose SQLite file sits in a temporary folder. Each edit
// must land in the store as one step on the session's QUndoStack, reverted by undo() and reapplied
// by redo(). SessionFixture creates a plan of the five example cards, with any given changes,
// directly on the store and then opens it in a session. Its helpers read the plan back from that
// store, and onDisk reads it through a second store on the same file. The tests check step counts
// and undo texts, emitted signals, the debts' order and fields, and the DebtName each change keeps
// as debts are renamed, deleted or replaced.
const Debt CarLoan { "Car loan", 650, 1200000, 35000, 35000, {} };
const Debt StoreCard { "Store card", 2499, 120050, 6000, 6000, {} };

// Extras aimed at cards of the example plan and at none, and a pledge change.
const PlanChange BonusToCard2 { { 2027, 3 }, ChangeKind::Extra, 100000, "Card 2" };
const PlanChange RefundToCard2 { { 2027, 9 }, ChangeKind::Extra, 25000, "Card 2" };
const PlanChange GiftToCard4 { { 2027, 12 }, ChangeKind::Extra, 5000, "Card 4" };
const PlanChange TaxBack { { 2028, 4 }, ChangeKind::Extra, 80000, {} };
// RaisePledge sets the pledge to $200.00 a month from June 2027, the amount being in cents.
const PlanChange RaisePledge { { 2027, 6 }, ChangeKind::Pledge, 20000, {} };

// The change is taken by value, so the named constants stay as they are and only the copy is
// re-aimed. An empty name is what the tests expect for a change aimed at no debt.
PlanChange AimedAt(PlanChange change, std::string name)
{
    change.DebtName = std::move(name);
    return change;
}

// The five example cards in a plan of a store of its own, open in a session.
struct SessionFixture {
    FakePlatformGuard guard;
    // Members are built in the order written: the folder exists before the store opens its file
    // inside it, and the store exists before the session given it. They are destroyed in the
    // reverse order.
    QTemporaryDir folder;
    PlanStore store { StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} } };
    PlanSession session { store };
    // Set by the constructor to the plan it creates. stored() and storedNames() read a plan id of
    // 0 as this one.
    PlanId id = 0;

    explicit SessionFixture(std::vector<Debt> debts = ExampleCardDebts(), std::vector<PlanChange> changes = {})
    {
        DebtPlan plan;
        plan.Debts = std::move(debts);
        plan.Changes = std::move(changes);
        // The plan is created on the store before openPlan, so making it is not a step. Every test
        // therefore starts from an empty undo stack.
        id = store.createPlan(QStringLiteral("Cards"), plan);
        session.openPlan(id);
    }

    std::vector<PlanChange> storedChanges() const { return store.plan(id)->Plan.Changes; }
    /// The plan as the file holds it, read by a second copy (shown read-only beside this one).
    DebtPlan onDisk() const
    {
        // A second PlanStore on the same path sees only what reached the file, so comparing
        // against it shows a change was saved. If the plan cannot be found there, an empty
        // DebtPlan comes back.
        PlanStore other { StoreOptions { .DatabasePath = store.databasePath(), .Clock = {} } };
        return other.plan(id) ? other.plan(id)->Plan : DebtPlan {};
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
    void eachChangeIsOneStepAndKept_data();
    void eachChangeIsOneStepAndKept();
    void changesFollowTheDebtTheyAreAimedAt_data();
    void changesFollowTheDebtTheyAreAimedAt();
    void changesStayAfterTheStoreIsClosed();
};

void TestPlanSession::stackRedoMakesEachChange()
{
    SessionFixture f;
    // Deleting a debt is one step named after the debt it removed.
    QVERIFY(f.session.deleteDebt(0));
    QCOMPARE(f.storedNames(), (QStringList { "Card 2", "Card 3", "Card 4", "Card 5" }));
    QCOMPARE(f.undo().undoText(), QStringLiteral("Delete Card 1"));
    f.undo().undo();
    QCOMPARE(f.storedNames(), (QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
    // The stack's own redo() makes the change again, as it made it when pushed.
    f.undo().redo();
    QCOMPARE(f.storedNames(), (QStringList { "Card 2", "Card 3", "Card 4", "Card 5" }));
    // The session's own copy of the plan follows the redo, as well as the store's.
    QCOMPARE(f.session.plan().Debts.size(), std::size_t(4));
}

void TestPlanSession::refusedChangeLeavesNoStep()
{
    // A plan of a hundred debts, the most the store takes: a hundred and first is refused there.
    std::vector<Debt> hundred;
    for (int i = 1; i <= int(MaxDebtsInPlan); ++i)
        hundred.push_back(Debt { "Card " + std::to_string(i), 1790, 10000, 500, 500, {} });
    SessionFixture f(hundred);
    // Deleting the last debt and inserting it back gives two steps and leaves the plan full again,
    // the state the refusals below start from.
    QVERIFY(f.session.deleteDebt(99));
    QVERIFY(f.session.insertDebt(99, hundred.back()));
    QCOMPARE(f.undo().count(), 2);

    // Index 100 would make a hundred and first debt. The call returns false, and the step count,
    // the top step's text and the stored debts all stay as they were.
    QVERIFY(!f.session.insertDebt(100, CarLoan));
    QCOMPARE(f.undo().count(), 2);
    QCOMPARE(f.undo().undoText(), QStringLiteral("Add Card 100"));
    QCOMPARE(f.stored().size(), std::size_t(100));
    // Appending is refused on the full plan as well, even for a single debt.
    QVERIFY(!f.session.appendDebts({ CarLoan }, QStringLiteral("Import debts")));
    QCOMPARE(f.undo().count(), 2);
}

void TestPlanSession::oneSettingChangedAgainIsOneStep()
{
    SessionFixture f;
    PlanSettings settings = SettingsOf(f.session.plan());
    // Three strategy changes in a row fold into one step, and the store keeps the last of them.
    for (PlanStrategy strategy : { PlanStrategy::QuickElimination, PlanStrategy::Custom, PlanStrategy::LowestBalance }) {
        settings.Strategy = strategy;
        QVERIFY(f.session.changeSettings(settings));
    }
    QCOMPARE(f.undo().count(), 1);
    QCOMPARE(f.undo().undoText(), QStringLiteral("Change strategy"));
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::LowestBalance);

    // Another setting is a step of its own.
    settings.PledgeCents = 5000;
    // A pledge change does not fold into the strategy step before it.
    QVERIFY(f.session.changeSettings(settings));
    QCOMPARE(f.undo().count(), 2);
    f.undo().undo();
    f.undo().undo();
    // Two undos take back both steps, returning the store to HighestApr, the strategy the example
    // plan began on.
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::HighestApr);

    // Back where it started, the step goes: there is nothing to take back.
    f.undo().clear();
    settings = SettingsOf(f.session.plan());
    settings.Strategy = PlanStrategy::QuickElimination;
    QVERIFY(f.session.changeSettings(settings));
    settings.Strategy = PlanStrategy::HighestApr;
    QVERIFY(f.session.changeSettings(settings));
    // Going to QuickElimination and back folds into one step that ends where it began, and that
    // step is dropped instead of being kept.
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
    // The three ways in differ only in where the two debts land; insertDebts at 2 puts them before
    // the old third debt.
    const bool made = how == "append" ? f.session.appendDebts(two, step)
        : how == "insert"             ? f.session.insertDebts(2, two, step)
                                      : f.session.replaceDebts(two, step);
    QVERIFY(made);
    QCOMPARE(f.storedNames(), after);
    // However many debts go in, planChanged fires only once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.undo().count(), 1);
    QCOMPARE(f.undo().undoText(), step);
    f.undo().undo();
    // One undo takes all of them back, leaving exactly the example cards.
    QVERIFY(f.stored() == ExampleCardDebts());
    f.undo().redo();
    QCOMPARE(f.storedNames(), after);
}

void TestPlanSession::unchangedDebtsPushNothing()
{
    SessionFixture f;
    // Replacing the debts with the ones already there, and appending none, both report success
    // without pushing a step.
    QVERIFY(f.session.replaceDebts(ExampleCardDebts(), QStringLiteral("Example cards")));
    QVERIFY(f.session.appendDebts({}, QStringLiteral("Import debts")));
    // The file's debts are the plan's already.
    const DebtsImport same = f.session.importDebtsCsv("Name,APR,Balance,Monthly payment\n"
                                                      "Card 1,19.8,1543.68,32\nCard 2,17.9,2100,53\nCard 3,12.9,1784.32,37\n"
                                                      "Card 4,19.8,832.91,17\nCard 5,21,765.72,19\n");
    // The CSV gives the same cards in dollars and percent, so importing it changes nothing and
    // pushes nothing.
    QVERIFY(same.Imported);
    QVERIFY(same.Problems.empty());
    QCOMPARE(f.undo().count(), 0);

    const DebtsImport other = f.session.importDebtsCsv("Name,APR,Balance,Monthly payment\nCar loan,6.5,12000,350\n");
    QVERIFY(other.Imported);
    // Importing replaces the plan's debts rather than adding to them: only Car loan is left, as
    // one "Import debts" step.
    QCOMPARE(f.storedNames(), QStringList { "Car loan" });
    QCOMPARE(f.undo().undoText(), QStringLiteral("Import debts"));
}

void TestPlanSession::newPlanWithContentIsOneStep()
{
    SessionFixture f;
    DebtPlan content;
    content.Debts = { StoreCard, CarLoan };
    content.Start = { 2027, 3 };
    // createPlan on the session makes the new plan current and is itself a step, named after the
    // plan.
    const PlanId made = f.session.createPlan(QStringLiteral("Imported"), content);
    QVERIFY(made != 0);
    QCOMPARE(f.session.currentPlan(), made);
    QCOMPARE(f.storedNames(made), (QStringList { "Store card", "Car loan" }));
    QCOMPARE(f.undo().undoText(), QStringLiteral("New plan Imported"));
    // Undo removes the plan and returns to the plan that was open before it.
    f.undo().undo();
    QCOMPARE(f.store.plans().size(), std::size_t(1));
    QCOMPARE(f.session.currentPlan(), f.id);
    // Redo makes the plan again, with the same name and start month.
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
    // Each record gives the plan, the debt's index, the debt before (none for an insert) and the
    // debt after. adoptChanges turns each record into a step without applying it to the store a
    // second time.
    later.adoptChanges({ { f.id, 5, std::nullopt, CarLoan }, { f.id, 1, ExampleCardDebts()[1], cheaper } });
    QCOMPARE(later.undoStack().count(), 2);
    QCOMPARE(f.stored().size(), std::size_t(6));  // not added a second time
    QCOMPARE(f.stored()[1].BalanceCents, 180000);

    // Undo runs newest first: the balance goes back to 210,000 cents, then the inserted loan is
    // removed.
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
    // Moving a debt while the plan is on HighestApr also switches it to Custom, in the same step.
    QVERIFY(f.session.moveDebt(0, 1));
    QCOMPARE(f.store.plan(f.id)->Plan.Strategy, PlanStrategy::Custom);
    QCOMPARE(f.storedNames().first(), QStringLiteral("Card 2"));
    QCOMPARE(f.undo().count(), 1);
    QCOMPARE(f.undo().undoText(), QStringLiteral("Move Card 1 down"));
    f.undo().undo();
    // Undo restores both the strategy and the order.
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

void TestPlanSession::eachChangeIsOneStepAndKept_data()
{
    QTest::addColumn<std::function<bool(PlanSession&)>>("make");
    QTest::addColumn<QString>("stepName");
    QTest::addColumn<std::vector<PlanChange>>("after");
    using Make = std::function<bool(PlanSession&)>;
    // Each row starts from BonusToCard2 then RaisePledge. An added change goes at the end, and
    // edits and deletes pick a change by its index in that list.
    QTest::newRow("add") << Make([](PlanSession& s) { return s.addChange(TaxBack); }) << QStringLiteral("Add change")
                         << std::vector<PlanChange> { BonusToCard2, RaisePledge, TaxBack };
    QTest::newRow("edit the first") << Make([](PlanSession& s) { return s.updateChange(0, AimedAt(BonusToCard2, "Card 4")); })
                                    << QStringLiteral("Edit change")
                                    << std::vector<PlanChange> { AimedAt(BonusToCard2, "Card 4"), RaisePledge };
    QTest::newRow("delete the first") << Make([](PlanSession& s) { return s.deleteChange(0); })
                                      << QStringLiteral("Delete change") << std::vector<PlanChange> { RaisePledge };
    QTest::newRow("delete the last") << Make([](PlanSession& s) { return s.deleteChange(1); })
                                     << QStringLiteral("Delete change") << std::vector<PlanChange> { BonusToCard2 };
}

void TestPlanSession::eachChangeIsOneStepAndKept()
{
    QFETCH(std::function<bool(PlanSession&)>, make);
    QFETCH(QString, stepName);
    QFETCH(std::vector<PlanChange>, after);
    const std::vector<PlanChange> before { BonusToCard2, RaisePledge };
    SessionFixture f(ExampleCardDebts(), before);
    // Both signals are watched: one change to the plan's changes emits changesChanged and
    // planChanged once each.
    QSignalSpy changes(&f.session, &PlanSession::changesChanged);
    QSignalSpy changed(&f.session, &PlanSession::planChanged);
    QVERIFY(make(f.session));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.undo().count(), 1);
    QCOMPARE(f.undo().undoText(), stepName);
    QVERIFY(f.session.plan().Changes == after);
    // onDisk rereads through a second store, so this also checks that the change reached the file.
    QVERIFY(f.onDisk().Changes == after);

    f.undo().undo();
    QVERIFY(f.storedChanges() == before);
    QVERIFY(f.onDisk().Changes == before);
    // Undoing a change to the changes leaves the debts untouched.
    QVERIFY(f.stored() == ExampleCardDebts());
    f.undo().redo();
    QVERIFY(f.session.plan().Changes == after);
    QVERIFY(f.onDisk().Changes == after);
}

void TestPlanSession::changesFollowTheDebtTheyAreAimedAt_data()
{
    QTest::addColumn<std::function<bool(PlanSession&)>>("make");
    QTest::addColumn<QStringList>("debtsAfter");
    QTest::addColumn<std::vector<PlanChange>>("changesAfter");
    using Make = std::function<bool(PlanSession&)>;

    // Deleting Card 2 clears the name on both changes aimed at it but keeps the changes
    // themselves, in their places.
    QTest::newRow("delete its debt: aimed at no debt")
        << Make([](PlanSession& s) { return s.deleteDebt(1); }) << QStringList { "Card 1", "Card 3", "Card 4", "Card 5" }
        << std::vector<PlanChange> { AimedAt(BonusToCard2, {}), RaisePledge, AimedAt(RefundToCard2, {}), GiftToCard4, TaxBack };
    Debt renamed = ExampleCardDebts()[1];
    renamed.Name = "Chase Freedom";
    // The rename carries the new name into both changes aimed at Card 2; the changes aimed at Card
    // 4 or at no debt are untouched.
    QTest::newRow("rename its debt: aimed at the new name")
        << Make([renamed](PlanSession& s) { return s.updateDebt(1, renamed); })
        << QStringList { "Card 1", "Chase Freedom", "Card 3", "Card 4", "Card 5" }
        << std::vector<PlanChange> { AimedAt(BonusToCard2, "Chase Freedom"), RaisePledge, AimedAt(RefundToCard2, "Chase Freedom"),
               GiftToCard4, TaxBack };
    std::vector<Debt> withoutCards2And4 = ExampleCardDebts();
    // Card 4 is erased first, at index 3, so that erasing Card 2 at index 1 afterwards does not
    // shift it.
    withoutCards2And4.erase(withoutCards2And4.begin() + 3);
    withoutCards2And4.erase(withoutCards2And4.begin() + 1);
    withoutCards2And4.push_back(CarLoan);
    // Replacing the list with one that lacks Cards 2 and 4 unaims the changes aimed at either of
    // them, even though Car loan comes in.
    QTest::newRow("replace the debts without it: aimed at no debt")
        << Make([withoutCards2And4](PlanSession& s) { return s.replaceDebts(withoutCards2And4, QStringLiteral("Import debts")); })
        << QStringList { "Card 1", "Card 3", "Card 5", "Car loan" }
        << std::vector<PlanChange> { AimedAt(BonusToCard2, {}), RaisePledge, AimedAt(RefundToCard2, {}), AimedAt(GiftToCard4, {}),
               TaxBack };
    // The debts nothing is aimed at change alone.
    QTest::newRow("delete a debt nothing is aimed at")
        << Make([](PlanSession& s) { return s.deleteDebt(0); }) << QStringList { "Card 2", "Card 3", "Card 4", "Card 5" }
        << std::vector<PlanChange> { BonusToCard2, RaisePledge, RefundToCard2, GiftToCard4, TaxBack };
    Debt cheaper = ExampleCardDebts()[1];
    cheaper.BalanceCents = 150000;
    // A new balance under the same name leaves every aim as it was.
    QTest::newRow("edit its debt keeping the name")
        << Make([cheaper](PlanSession& s) { return s.updateDebt(1, cheaper); })
        << QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }
        << std::vector<PlanChange> { BonusToCard2, RaisePledge, RefundToCard2, GiftToCard4, TaxBack };
    // The expected order matches the rates in the CSV above from highest to lowest: Card 5 at 21%,
    // then Card 1 and Card 4 at 19.8% in their list order, then Card 2 at 17.9% and Card 3 at
    // 12.9%. No name changes, so the aims stay.
    QTest::newRow("sort the debts")
        << Make([](PlanSession& s) { return s.sortDebts(); })
        << QStringList { "Card 5", "Card 1", "Card 4", "Card 2", "Card 3" }
        << std::vector<PlanChange> { BonusToCard2, RaisePledge, RefundToCard2, GiftToCard4, TaxBack };
}

void TestPlanSession::changesFollowTheDebtTheyAreAimedAt()
{
    QFETCH(std::function<bool(PlanSession&)>, make);
    QFETCH(QStringList, debtsAfter);
    QFETCH(std::vector<PlanChange>, changesAfter);
    const std::vector<PlanChange> before { BonusToCard2, RaisePledge, RefundToCard2, GiftToCard4, TaxBack };
    SessionFixture f(ExampleCardDebts(), before);

    QVERIFY(make(f.session));
    QCOMPARE(f.undo().count(), 1);  // the debt and the aims are one step
    QCOMPARE(f.storedNames(), debtsAfter);
    QVERIFY(f.session.plan().Changes == changesAfter);
    QVERIFY(f.onDisk().Changes == changesAfter);

    f.undo().undo();
    QVERIFY(f.stored() == ExampleCardDebts());
    QVERIFY(f.session.plan().Changes == before);  // aimed as they were
    QVERIFY(f.onDisk().Changes == before);
    f.undo().redo();
    QCOMPARE(f.storedNames(), debtsAfter);
    QVERIFY(f.onDisk().Changes == changesAfter);
}

void TestPlanSession::changesStayAfterTheStoreIsClosed()
{
    FakePlatformGuard guard;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plans.sqlite"));
    PlanId id = 0;
    {
        PlanStore store { StoreOptions { .DatabasePath = path, .Clock = {} } };
        PlanSession session { store };
        DebtPlan plan;
        plan.Debts = ExampleCardDebts();
        // Here the plan is created through the session, so making it is the first of the seven
        // steps counted below.
        id = session.createPlan(QStringLiteral("Cards"), plan);
        QVERIFY(session.addChange(BonusToCard2));
        QVERIFY(session.addChange(TaxBack));
        QVERIFY(session.addChange(RaisePledge));
        // Index 1 is TaxBack, the second change added. Deleting index 2 next removes RaisePledge.
        QVERIFY(session.updateChange(1, AimedAt(TaxBack, "Card 5")));
        QVERIFY(session.deleteChange(2));
        QVERIFY(session.deleteDebt(1));  // Card 2: its bonus stays, aimed at no debt
        QCOMPARE(session.undoStack().count(), 7);
    }
    PlanStore reopened { StoreOptions { .DatabasePath = path, .Clock = {} } };
    // The first store and session have gone out of scope by now. The reopened file reports Saved,
    // and the changes read back as edited.
    QCOMPARE(reopened.saveState(), SaveState::Saved);
    QVERIFY(reopened.plan(id)->Plan.Changes == (std::vector<PlanChange> { AimedAt(BonusToCard2, {}), AimedAt(TaxBack, "Card 5") }));

    // Undo in the next session's store takes the file back too.
    PlanSession next { reopened };
    QVERIFY(next.openPlan(id));
    // A step made in the new session is undone against the reopened store, which goes back to the
    // two saved changes.
    QVERIFY(next.addChange(RefundToCard2));
    next.undoStack().undo();
    QCOMPARE(reopened.plan(id)->Plan.Changes.size(), std::size_t(2));
}

QTEST_MAIN(TestPlanSession)
#include "tst_plansession.moc"
