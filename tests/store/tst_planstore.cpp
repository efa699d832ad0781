// Plans stored and read back by a second store on the same file: every field, the odd names,
// a plan's changes by month (a thousand of them), each kind of change in its place, the refusals
// that leave the file alone.

#include "StoreTestSupport.h"

#include <QtTest>

using namespace quenlow;
using namespace quenlow::test;

// Lets a whole DebtPlan travel in a test-data column.
Q_DECLARE_METATYPE(quenlow::DebtPlan)

namespace {

// 60 code points, four of them outside the Basic Multilingual Plane (two UTF-16 units each).
const std::string SixtyCharacters = "Ünïcødé 💳 card with a rather long name for a debt, okay! 🙂🙂🙂";

// Names in stored order, so a row can check the order alone.
std::vector<std::string> NamesOf(const DebtPlan& plan)
{
    std::vector<std::string> names;
    for (const Debt& debt : plan.Debts)
        names.push_back(debt.Name);
    return names;
}

// A debt on every added field: a promotional rate until a month, a minimum worked out from the
// balance with a floor, and a loan paid by contract.
DebtPlan PlanThatFollowsALife()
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
    // 99'999 hundredths is 999.99%, the top APR in the import range.
    plan.Debts = { transfer, store, car, MakeDebt("Payday loan", 99'999, 60000, 30000, 30000) };
    plan.Strategy = PlanStrategy::HighestApr;
    plan.PledgeCents = 10000;
    plan.Start = { 2027, 1 };
    // Several in one month, one aimed at no debt, one at a name no debt has, one dated before
    // the start: the store keeps each as it was given, in the order given.
    plan.Changes = { { { 2027, 3 }, ChangeKind::Extra, 120000, "Store card" }, { { 2027, 3 }, ChangeKind::Pledge, 0, {} },
        { { 2026, 12 }, ChangeKind::Extra, 1, {} }, { { 2028, 12 }, ChangeKind::Pledge, 1'000'000'000, {} },
        { { 2027, 3 }, ChangeKind::Extra, 5000, "Visa (paid off)" }, { { 2029, 1 }, ChangeKind::Extra, 2500, "Car loan" } };
    return plan;
}

DebtPlan FourDebts()
{
    DebtPlan plan;
    plan.Debts = { MakeDebt("A", 1980, 300000, 9000, 6000), MakeDebt("B", 2400, 150000, 4500, 3000),
        MakeDebt("C", 0, 50000, 2500, 2500), MakeDebt("D", 10000, 1, 1, 1) };
    return plan;
}

}  // namespace

class PlanStoreTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();  // a fresh file for every row
        QVERIFY(dir_->isValid());
    }
    // Each PlanStore in a test must be gone by now and must have removed its named connection. A
    // leftover name fails the row.
    void cleanup() { QVERIFY2(QSqlDatabase::connectionNames().isEmpty(), "a store left its connection behind"); }
    void storedPlanReadsBackExactly_data();
    void storedPlanReadsBackExactly();
    void debtChangesLandInPlace_data();
    void debtChangesLandInPlace();
    void changesFollowTheirPlan();
    void planChangesPersist();
    void duplicateIsIndependentOfItsOriginal();
    void changesAreStampedWithTheClock();
    void refusedChangesLeaveTheFileAlone_data();
    void refusedChangesLeaveTheFileAlone();
    void anEmptyFolderStartsAnEmptySavedStore();

private:
    QString dbPath() const { return dir_->filePath(QStringLiteral("plans.sqlite")); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void PlanStoreTest::storedPlanReadsBackExactly_data()
{
    QTest::addColumn<QString>("planName");
    QTest::addColumn<DebtPlan>("plan");

    DebtPlan everyField;
    // 1'000'000'000 cents is the largest balance; one cent more is refused for amounts elsewhere.
    everyField.Debts = { MakeDebt("Visa", 1980, 512345, 15000, 10246, "the one from college"),
        MakeDebt("Car loan", 675, 1'000'000'000, 45000, 45000) };
    everyField.Strategy = PlanStrategy::HighestPayment;
    everyField.PledgeCents = 12345;
    everyField.Deferred = true;
    everyField.Start = { 2031, 12 };
    QTest::newRow("every field set, largest balance") << QStringLiteral("Today") << everyField;

    DebtPlan empty;
    empty.Start = { 2027, 1 };
    QTest::newRow("no debts, defaults") << QStringLiteral("If I get the raise") << empty;

    DebtPlan odd;
    odd.Strategy = PlanStrategy::QuickElimination;
    odd.Debts = { MakeDebt("Smith, J. \"the big one\"", 2999, 100, 100, 1, "line one\nline two, \"quoted\""),
        MakeDebt("'; DROP TABLE debts; --", 1, 2, 2, 2, "'"), MakeDebt("Crédit Agricole — ½ off", 0, 7, 7, 7),
        MakeDebt("💳🏠🚗", 10000, 99, 99, 99, "emoji 😀"), MakeDebt(SixtyCharacters, 1234, 5678, 910, 11),
        MakeDebt("  leading and trailing blanks  ", 5, 6, 7, 7, "  ") };
    // The plan name carries double and single quotes, an umlaut and an emoji, so it has to come
    // back byte for byte too.
    QTest::newRow("odd debt names and notes") << QStringLiteral("Plan \"B\", with 'quotes', ü and 🙂") << odd;

    DebtPlan hundred;
    hundred.Strategy = PlanStrategy::Custom;
    for (int i = 0; i < 100; ++i)
        hundred.Debts.push_back(MakeDebt("Debt " + std::to_string(i), i * 100, 1000 + i, 50 + i, 25 + i));
    // The sixty-character string is used as a plan name here and as a debt name in the odd-names
    // row.
    QTest::newRow("a hundred debts keep their order") << QString::fromStdString(SixtyCharacters) << hundred;

    QTest::newRow("promotions, minimum rules, a fixed payment and changes")
        << QStringLiteral("Life") << PlanThatFollowsALife();

    DebtPlan thousand = PlanThatFollowsALife();
    thousand.Changes.clear();
    // One change per allowed slot. An index divisible by 3 has no aim; otherwise it aims at debt 1
    // or 2 by name. Every fifth is a pledge with no aim. For example, i = 13 falls in {2028, 2}.
    for (int i = 0; i < int(MaxChangesInPlan); ++i) {
        const std::string aim = i % 3 == 0 ? std::string() : thousand.Debts[std::size_t(i % 3)].Name;
        thousand.Changes.push_back(
            { { 2027 + i / 12, i % 12 + 1 }, i % 5 == 4 ? ChangeKind::Pledge : ChangeKind::Extra, 100 + i, i % 5 == 4 ? std::string() : aim });
    }
    QTest::newRow("a thousand changes keep their order") << QStringLiteral("Many") << thousand;

    // One row per strategy, each with its own start month.
    for (PlanStrategy strategy : AllStrategies) {
        DebtPlan plan;
        plan.Strategy = strategy;
        plan.Start = { 2000 + int(strategy), int(strategy) };
        QTest::addRow("strategy %d", int(strategy)) << QStringLiteral("S") << plan;
    }
}

void PlanStoreTest::storedPlanReadsBackExactly()
{
    QFETCH(QString, planName);
    QFETCH(DebtPlan, plan);
    // Checks the constant's own claim: 60 code points once decoded to UCS-4.
    QCOMPARE(QString::fromStdString(SixtyCharacters).toUcs4().size(), 60);

    PlanId id = 0;
    {
        PlanStore store(OptionsFor(dbPath()));
        id = store.createPlan(planName, plan);
        QVERIFY(id != 0);
        QCOMPARE(store.saveState(), SaveState::Saved);
    }
    PlanStore again(OptionsFor(dbPath()));
    QCOMPARE(again.saveState(), SaveState::Saved);
    QCOMPARE(again.plans().size(), 1u);
    const std::optional<StoredPlan> read = again.plan(id);
    QVERIFY(read);
    QCOMPARE(read->Name, planName);
    // The default clock of OptionsFor is pinned, so the stamp is known exactly.
    QCOMPARE(read->LastChanged, PinnedNow);
    QCOMPARE(read->Plan.Debts.size(), plan.Debts.size());
    // Names and notes are compared one by one first, so a failure shows which string differed
    // before the whole-plan comparison.
    for (std::size_t i = 0; i < plan.Debts.size(); ++i) {
        QCOMPARE(read->Plan.Debts[i].Name, plan.Debts[i].Name);
        QCOMPARE(read->Plan.Debts[i].Note, plan.Debts[i].Note);
    }
    QVERIFY(read->Plan == plan);
}

void PlanStoreTest::debtChangesLandInPlace_data()
{
    QTest::addColumn<std::function<bool(PlanStore&, PlanId)>>("change");
    QTest::addColumn<std::vector<std::string>>("expected");

    using Change = std::function<bool(PlanStore&, PlanId)>;
    const Debt e = MakeDebt("E", 100, 200, 300, 300);
    QTest::newRow("insert at the front") << Change([e](PlanStore& s, PlanId id) { return s.insertDebt(id, 0, e); })
                                         << std::vector<std::string>{ "E", "A", "B", "C", "D" };
    QTest::newRow("insert in the middle") << Change([e](PlanStore& s, PlanId id) { return s.insertDebt(id, 2, e); })
                                          << std::vector<std::string>{ "A", "B", "E", "C", "D" };
    // Index 4 equals the count of four debts, so it appends; index 5 is in the refused rows.
    QTest::newRow("append") << Change([e](PlanStore& s, PlanId id) { return s.insertDebt(id, 4, e); })
                            << std::vector<std::string>{ "A", "B", "C", "D", "E" };
    QTest::newRow("edit the second") << Change([e](PlanStore& s, PlanId id) { return s.updateDebt(id, 1, e); })
                                     << std::vector<std::string>{ "A", "E", "C", "D" };
    QTest::newRow("delete the first") << Change([](PlanStore& s, PlanId id) { return s.deleteDebt(id, 0); })
                                      << std::vector<std::string>{ "B", "C", "D" };
    QTest::newRow("delete the third") << Change([](PlanStore& s, PlanId id) { return s.deleteDebt(id, 2); })
                                      << std::vector<std::string>{ "A", "B", "D" };
    QTest::newRow("delete the last") << Change([](PlanStore& s, PlanId id) { return s.deleteDebt(id, 3); })
                                     << std::vector<std::string>{ "A", "B", "C" };
    QTest::newRow("move the first to the end") << Change([](PlanStore& s, PlanId id) { return s.moveDebt(id, 0, 3); })
                                               << std::vector<std::string>{ "B", "C", "D", "A" };
    QTest::newRow("move the last to the front") << Change([](PlanStore& s, PlanId id) { return s.moveDebt(id, 3, 0); })
                                                << std::vector<std::string>{ "D", "A", "B", "C" };
    // Moving the third up one and the second down one swap the same pair and give the same order.
    QTest::newRow("move the third up one") << Change([](PlanStore& s, PlanId id) { return s.moveDebt(id, 2, 1); })
                                           << std::vector<std::string>{ "A", "C", "B", "D" };
    QTest::newRow("move the second down one") << Change([](PlanStore& s, PlanId id) { return s.moveDebt(id, 1, 2); })
                                              << std::vector<std::string>{ "A", "C", "B", "D" };
    // A move to its own index succeeds and leaves the order unchanged.
    QTest::newRow("move onto itself") << Change([](PlanStore& s, PlanId id) { return s.moveDebt(id, 2, 2); })
                                      << std::vector<std::string>{ "A", "B", "C", "D" };
    QTest::newRow("replace every debt")
        << Change([e](PlanStore& s, PlanId id) { return s.replaceDebts(id, { e, MakeDebt("F", 1, 1, 1, 1) }); })
        << std::vector<std::string>{ "E", "F" };
    QTest::newRow("replace with none") << Change([](PlanStore& s, PlanId id) { return s.replaceDebts(id, {}); })
                                       << std::vector<std::string>{};
    // The plan's changes written in the same transaction as the debts, aimed anew.
    const std::vector<PlanChange> aimedAtE { { { 2027, 5 }, ChangeKind::Extra, 5000, "E" } };
    QTest::newRow("insert with changes")
        << Change([e, aimedAtE](PlanStore& s, PlanId id) { return s.insertDebt(id, 1, e, aimedAtE); })
        << std::vector<std::string>{ "A", "E", "B", "C", "D" };
    QTest::newRow("edit with changes")
        << Change([e, aimedAtE](PlanStore& s, PlanId id) { return s.updateDebt(id, 3, e, aimedAtE); })
        << std::vector<std::string>{ "A", "B", "C", "E" };
    // The changes written with the delete carry no aim, so none point at the removed debt.
    QTest::newRow("delete with changes") << Change([](PlanStore& s, PlanId id) {
        return s.deleteDebt(id, 0, std::vector<PlanChange> { { { 2027, 5 }, ChangeKind::Extra, 5000, {} } });
    }) << std::vector<std::string>{ "B", "C", "D" };
    QTest::newRow("replace with changes")
        << Change([e, aimedAtE](PlanStore& s, PlanId id) { return s.replaceDebts(id, { e }, aimedAtE); })
        << std::vector<std::string>{ "E" };
    // Only the changes are replaced; the debts keep their order.
    QTest::newRow("changes alone") << Change([aimedAtE](PlanStore& s, PlanId id) { return s.replaceChanges(id, aimedAtE); })
                                   << std::vector<std::string>{ "A", "B", "C", "D" };
}

void PlanStoreTest::debtChangesLandInPlace()
{
    QFETCH(std::function<bool(PlanStore&, PlanId)>, change);
    QFETCH(std::vector<std::string>, expected);

    PlanId id = 0;
    PlanId other = 0;
    DebtPlan inMemory;
    {
        PlanStore store(OptionsFor(dbPath()));
        // A second plan with the same debts is made first, so a change that touched the wrong plan
        // would show.
        other = store.createPlan(QStringLiteral("Other"), FourDebts());
        id = store.createPlan(QStringLiteral("Mine"), FourDebts());
        QVERIFY(change(store, id));
        QCOMPARE(store.saveState(), SaveState::Saved);
        // The in-memory plan after the change is kept so the reopened file can be compared field
        // by field.
        inMemory = store.plan(id)->Plan;
        QCOMPARE(NamesOf(inMemory), expected);
    }
    PlanStore again(OptionsFor(dbPath()));
    QCOMPARE(NamesOf(again.plan(id)->Plan), expected);
    // The comment on this line was kept.
    QVERIFY(again.plan(id)->Plan == inMemory);  // the figures and changes travelled with the names
    QVERIFY(again.plan(other)->Plan == FourDebts());  // the plan beside it is untouched
}

// The changes are copied with a duplicated plan, replaced on the copy alone, and removed with a
// deleted plan. This holds in the file and in a copy written by saveCopyAs.
void PlanStoreTest::changesFollowTheirPlan()
{
    PlanId original = 0;
    PlanId copy = 0;
    PlanId gone = 0;
    const std::vector<PlanChange> fewer { { { 2030, 2 }, ChangeKind::Pledge, 25000, {} } };
    {
        PlanStore store(OptionsFor(dbPath()));
        original = store.createPlan(QStringLiteral("Life"), PlanThatFollowsALife());
        copy = store.duplicatePlan(original, QStringLiteral("Life (what if)"));
        gone = store.duplicatePlan(original, QStringLiteral("Scratch"));
        QVERIFY(store.replaceChanges(copy, fewer));
        QVERIFY(store.deletePlan(gone));
        // Replacing every plan (how a store that could not save catches up) keeps them too.
        QCOMPARE(store.saveCopyAs(dir_->filePath(QStringLiteral("copy.sqlite"))), QString());
    }
    RawConnection raw(dbPath());
    // Reads the changes table directly. The deleted plan has no rows left. The original's three
    // unaimed changes (the March pledge, the December extra and the 2028 pledge) are stored with a
    // NULL debt name.
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM changes WHERE plan_id = %1").arg(gone)), QStringLiteral("0"));
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM changes WHERE plan_id = %1 AND debt_name IS NULL").arg(original)),
        QStringLiteral("3"));
    // Both the plans file and the saved copy must hold the same two plans under the same ids.
    for (const QString& file : { dbPath(), dir_->filePath(QStringLiteral("copy.sqlite")) }) {
        PlanStore again(OptionsFor(file));
        QCOMPARE(again.plans().size(), 2u);
        // The original's changes, including the one aimed at a name no debt has, come back
        // unchanged.
        QVERIFY(again.plan(original)->Plan == PlanThatFollowsALife());
        QVERIFY(again.plan(copy)->Plan.Changes == fewer);
        QVERIFY(again.plan(copy)->Plan.Debts == PlanThatFollowsALife().Debts);
    }
}

void PlanStoreTest::planChangesPersist()
{
    PlanId today = 0;
    PlanId raise = 0;
    PlanId gone = 0;
    // The settings in the order savePlanSettings takes them: strategy, pledge in cents, deferred,
    // start month.
    const PlanSettings settings{ PlanStrategy::LowestBalance, 50000, true, { 2028, 2 } };
    {
        PlanStore store(OptionsFor(dbPath()));
        today = store.createPlan(QStringLiteral("Today"), FourDebts());
        gone = store.createPlan(QStringLiteral("Scratch"));
        raise = store.createPlan(QStringLiteral("Raise"));
        QVERIFY(store.renamePlan(raise, QStringLiteral("If I get the raise")));
        QVERIFY(store.savePlanSettings(today, settings));
        QVERIFY(store.deletePlan(gone));
        QCOMPARE(store.saveState(), SaveState::Saved);
    }
    PlanStore again(OptionsFor(dbPath()));
    const std::vector<PlanSummary> list = again.plans();
    // Plans come back in the order they were made, with the deleted one gone from between them.
    QCOMPARE(list.size(), 2u);
    QCOMPARE(list[0].Id, today);
    QCOMPARE(list[0].Name, QStringLiteral("Today"));
    QCOMPARE(list[1].Id, raise);
    QCOMPARE(list[1].Name, QStringLiteral("If I get the raise"));
    QVERIFY(SettingsOf(again.plan(today)->Plan) == settings);
    QVERIFY(again.plan(today)->Plan.Debts == FourDebts().Debts);
    QVERIFY(!again.plan(gone));

    // A new plan never takes the id of a deleted one: the planner's undo may still name it.
    const PlanId fresh = again.createPlan(QStringLiteral("New"));
    // The new id is above every id handed out so far, including the deleted one.
    QVERIFY(fresh > raise);
    QVERIFY(fresh != gone);
    RawConnection raw(dbPath());
    // Deleting a plan also removed its debt rows; this checks the file directly.
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM debts WHERE plan_id = %1").arg(gone)), QStringLiteral("0"));
}

// Deleting a debt from the copy and changing its settings must leave the original's debts and
// pledge as they were.
void PlanStoreTest::duplicateIsIndependentOfItsOriginal()
{
    PlanId original = 0;
    PlanId copy = 0;
    {
        PlanStore store(OptionsFor(dbPath()));
        DebtPlan plan = FourDebts();
        plan.PledgeCents = 2500;
        original = store.createPlan(QStringLiteral("Today"), plan);
        copy = store.duplicatePlan(original, QStringLiteral("Today (what if)"));
        QVERIFY(copy != 0 && copy != original);
        QVERIFY(store.deleteDebt(copy, 0));
        QVERIFY(store.savePlanSettings(copy, { PlanStrategy::Custom, 0, false, { 2030, 6 } }));
    }
    PlanStore again(OptionsFor(dbPath()));
    DebtPlan expectedOriginal = FourDebts();
    expectedOriginal.PledgeCents = 2500;
    QVERIFY(again.plan(original)->Plan == expectedOriginal);
    QCOMPARE(again.plan(copy)->Name, QStringLiteral("Today (what if)"));
    QCOMPARE(NamesOf(again.plan(copy)->Plan), (std::vector<std::string>{ "B", "C", "D" }));
    QCOMPARE(again.plan(copy)->Plan.Strategy, PlanStrategy::Custom);
}

void PlanStoreTest::changesAreStampedWithTheClock()
{
    QDateTime now(QDate(2027, 3, 1), QTime(8, 0), Qt::UTC);
    PlanId first = 0;
    PlanId second = 0;
    {
        // The clock captures now by reference, so moving now forward changes the stamp of the next
        // write.
        PlanStore store(OptionsFor(dbPath(), [&now] { return now; }));
        first = store.createPlan(QStringLiteral("One"));
        second = store.createPlan(QStringLiteral("Two"));
        now = now.addSecs(90);
        QVERIFY(store.insertDebt(second, 0, MakeDebt("X", 1, 2, 3, 3)));
        // Only the plan that was written gets the later time: 08:00 plus 90 seconds is 08:01:30.
        QCOMPARE(store.plan(second)->LastChanged, now);
    }
    PlanStore again(OptionsFor(dbPath()));
    // The first plan was not touched after it was made, so it keeps 08:00.
    QCOMPARE(again.plans()[0].LastChanged, QDateTime(QDate(2027, 3, 1), QTime(8, 0), Qt::UTC));
    QCOMPARE(again.plans()[1].LastChanged, QDateTime(QDate(2027, 3, 1), QTime(8, 1, 30), Qt::UTC));
    QCOMPARE(again.plans()[0].Id, first);
}

// Each row is one call the store must refuse. The row fails if the call returns true.
void PlanStoreTest::refusedChangesLeaveTheFileAlone_data()
{
    QTest::addColumn<std::function<bool(PlanStore&, PlanId)>>("change");
    using Change = std::function<bool(PlanStore&, PlanId)>;
    const Debt e = MakeDebt("E", 100, 200, 300, 300);
    // An id 100 past the only plan names no plan.
    QTest::newRow("unknown plan") << Change([e](PlanStore& s, PlanId id) { return s.insertDebt(id + 100, 0, e); });
    QTest::newRow("rename an unknown plan") << Change([](PlanStore& s, PlanId id) { return s.renamePlan(id + 100, "x"); });
    QTest::newRow("delete an unknown plan") << Change([](PlanStore& s, PlanId id) { return s.deletePlan(id + 100); });
    QTest::newRow("duplicate an unknown plan")
        << Change([](PlanStore& s, PlanId id) { return s.duplicatePlan(id + 100, "x") != 0; });
    // With four debts, 5 is past the end; 4 would append.
    QTest::newRow("insert past the end") << Change([e](PlanStore& s, PlanId id) { return s.insertDebt(id, 5, e); });
    QTest::newRow("insert before the start") << Change([e](PlanStore& s, PlanId id) { return s.insertDebt(id, -1, e); });
    // For an edit, delete or move, index 4 is already past the last debt.
    QTest::newRow("edit past the end") << Change([e](PlanStore& s, PlanId id) { return s.updateDebt(id, 4, e); });
    QTest::newRow("delete past the end") << Change([](PlanStore& s, PlanId id) { return s.deleteDebt(id, 4); });
    QTest::newRow("move past the end") << Change([](PlanStore& s, PlanId id) { return s.moveDebt(id, 0, 4); });
    // The row name calls this a 101st debt: a hundred and one debts sent in one replace.
    QTest::newRow("a 101st debt") << Change([](PlanStore& s, PlanId id) {
        return s.replaceDebts(id, std::vector<Debt>(101, MakeDebt("x", 1, 1, 1, 1)));
    });
    QTest::newRow("a strategy that does not exist")
        << Change([](PlanStore& s, PlanId id) { return s.savePlanSettings(id, { PlanStrategy(8), 0, false, { 2027, 1 } }); });
    QTest::newRow("month 13") << Change([](PlanStore& s, PlanId id) {
        return s.savePlanSettings(id, { PlanStrategy::Custom, 0, false, { 2027, 13 } });
    });
    QTest::newRow("negative pledge") << Change([](PlanStore& s, PlanId id) {
        return s.savePlanSettings(id, { PlanStrategy::Custom, -1, false, { 2027, 1 } });
    });
    const PlanChange extra { { 2027, 4 }, ChangeKind::Extra, 5000, {} };
    // Builds each change row from one valid extra with a single field spoiled, so each row breaks
    // exactly one rule.
    const auto withChange = [extra](auto edit) {
        return Change([extra, edit](PlanStore& s, PlanId id) {
            PlanChange change = extra;
            edit(change);
            return s.replaceChanges(id, { change });
        });
    };
    QTest::newRow("a change in month 13") << withChange([](PlanChange& c) { c.Month.Month = 13; });
    QTest::newRow("a change in month 0") << withChange([](PlanChange& c) { c.Month.Month = 0; });
    // An extra must be more than zero, while a pledge change of 0 is stored in
    // PlanThatFollowsALife.
    QTest::newRow("an extra of $0.00") << withChange([](PlanChange& c) { c.AmountCents = 0; });
    QTest::newRow("a negative pledge change") << withChange([](PlanChange& c) {
        c.Kind = ChangeKind::Pledge;
        c.AmountCents = -1;
    });
    // A pledge may not be aimed at a debt, even one the plan has.
    QTest::newRow("a pledge change aimed at a debt") << withChange([](PlanChange& c) {
        c.Kind = ChangeKind::Pledge;
        c.DebtName = "A";
    });
    // One cent over 1'000'000'000, the largest amount stored elsewhere.
    QTest::newRow("an extra past the largest amount") << withChange([](PlanChange& c) { c.AmountCents = 1'000'000'001; });
    QTest::newRow("a change of an unknown kind") << withChange([](PlanChange& c) { c.Kind = ChangeKind(3); });
    QTest::newRow("a 1001st change") << Change([extra](PlanStore& s, PlanId id) {
        return s.replaceChanges(id, std::vector<PlanChange>(MaxChangesInPlan + 1, extra));
    });
    // Edits a copy of debt A and writes it back at index 0, so only the spoiled field makes it
    // fail.
    const auto withDebt = [](auto edit) {
        return Change([edit](PlanStore& s, PlanId id) {
            Debt debt = FourDebts().Debts[0];
            edit(debt);
            return s.updateDebt(id, 0, debt);
        });
    };
    QTest::newRow("a promotion until month 13") << withDebt([](Debt& d) { d.PromoUntil = YearMonth { 2027, 13 }; });
    // 10001 hundredths is 100.01%, just over the promotional limit.
    QTest::newRow("a promotional APR over 100%") << withDebt([](Debt& d) {
        d.PromoUntil = YearMonth { 2027, 6 };
        d.PromoAprHundredths = 10001;
    });
    QTest::newRow("a minimum rule that does not exist") << withDebt([](Debt& d) { d.Minimum = MinimumRule(3); });
    QTest::newRow("a minimum percent over 100%") << withDebt([](Debt& d) { d.MinimumPercentHundredths = 10001; });
    QTest::newRow("a negative minimum floor") << withDebt([](Debt& d) { d.MinimumFloorCents = -1; });
    // A new plan with month 0 is refused, so the plan count stays at one.
    QTest::newRow("a new plan with month 0")
        << Change([](PlanStore& s, PlanId) { return s.createPlan("x", DebtPlan{ {}, {}, 0, false, { 2027, 0 } }) != 0; });
}

void PlanStoreTest::refusedChangesLeaveTheFileAlone()
{
    QFETCH(std::function<bool(PlanStore&, PlanId)>, change);
    PlanId id = 0;
    {
        PlanStore store(OptionsFor(dbPath()));
        id = store.createPlan(QStringLiteral("Mine"), FourDebts());
        QVERIFY(!change(store, id));
        // A refusal does not move the store out of Saved.
        QCOMPARE(store.saveState(), SaveState::Saved);
        QCOMPARE(store.plans().size(), 1u);
        QVERIFY(store.plan(id)->Plan == FourDebts());
    }
    PlanStore again(OptionsFor(dbPath()));
    QCOMPARE(again.plans().size(), 1u);
    QVERIFY(again.plan(id)->Plan == FourDebts());
}

void PlanStoreTest::anEmptyFolderStartsAnEmptySavedStore()
{
    // The folders on this path do not exist yet; opening the store must still leave a file at the
    // path.
    const QString path = dir_->filePath(QStringLiteral("not/yet/made/plans.sqlite"));
    PlanStore store(OptionsFor(path));
    QCOMPARE(store.saveState(), SaveState::Saved);
    QVERIFY(store.stateReason().isEmpty());
    QVERIFY(store.takeNotices().isEmpty());
    QVERIFY(store.plans().empty());
    QVERIFY(QFileInfo::exists(path));
    RawConnection raw(path);
    // The journal mode is read from the file through a separate connection and must be wal.
    QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
}

// Runs the suite with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(PlanStoreTest)
#include "tst_planstore.moc"
