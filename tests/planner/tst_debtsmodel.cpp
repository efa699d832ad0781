// The debts table's model on a real store: what each cell shows (a percent minimum, a promotion
// and a fixed payment in words), every refusal in the engine's words with nothing written,
// accepted edits stored and undoable, cells the debt's form changes, and rows that follow the
// session's changes (QAbstractItemModelTester watches every step).

#include "engine/ExampleDebts.h"
#include "planner/debts/DebtsModel.h"
#include "planner/debts/DebtsPanel.h"
#include "planner/debts/DebtsView.h"
#include "planner/PlanSession.h"
#include "store/PlanStore.h"
#include "support/FakePlatform.h"
#include "support/ModalAnswerer.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quenlow;

namespace {

// The model's six columns in display order, which the headers checked in the first test confirm;
// each test casts these to int to address a cell.
enum Column { Name, Apr, Balance, Monthly, Minimum, Terms };

// The five example cards, Card 4 with a minimum payment of $10.00 below its $17.00.
std::vector<Debt> cards()
{
    // Index 3 is Card 4; 1000 cents makes its minimum differ from its monthly payment, which the
    // blank-minimum row relies on, and the undo test compares the store with this same list.
    std::vector<Debt> debts = ExampleCardDebts();
    debts[3].MinimumPaymentCents = 1000;
    return debts;
}

// A plan of the cards in a store of its own, with the model under watch.
struct ModelFixture {
    // Declared before the store because the store's initializer takes its path from this folder;
    // members are built in declaration order.
    QTemporaryDir folder;
    PlanStore store { StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} } };
    // Holds the store it is given, so it must come after it.
    PlanSession session { store };
    PlanId id = 0;
    // Built in the constructor only after the plan is open; the tester is declared after the
    // model, so it is destroyed before the model it watches.
    std::unique_ptr<DebtsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // The default start of January 2027 is the month the first-month minimum cases work from.
    explicit ModelFixture(std::vector<Debt> debts = cards(), YearMonth start = { 2027, 1 })
    {
        DebtPlan plan;
        plan.Debts = std::move(debts);
        plan.Start = start;
        id = store.createPlan(QStringLiteral("Cards"), plan);
        // The plan is opened before the model is made, so the model starts with the plan's rows.
        session.openPlan(id);
        model = std::make_unique<DebtsModel>(session);
        // QtTest mode turns any model inconsistency the tester sees into a failure of the running
        // test.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    QString shown(int row, int column) const { return model->index(row, column).data().toString(); }
    // Reads the plan back from the store, not from the model, so a test can tell whether an edit
    // was written.
    std::vector<Debt> stored() const { return store.plan(id)->Plan.Debts; }
    QStringList names() const
    {
        QStringList list;
        for (int row = 0; row < model->rowCount(); ++row)
            list << shown(row, Name);
        return list;
    }
};

// $1,000.00 at 24%, paying $60.00, with a minimum of `percent` hundredths of the balance
// (plus the month's interest or not), at least `floor` cents.
Debt storeCard(MinimumRule rule, std::int32_t percent, std::int64_t floor)
{
    // 2400 hundredths is 24% and 100000 cents is $1,000.00; MinimumPaymentCents stays 0, so a
    // rule-based minimum comes from the percent and the floor.
    return Debt { .Name = "Store card", .AprHundredths = 2400, .BalanceCents = 100000, .MonthlyPaymentCents = 6000,
        .MinimumPaymentCents = 0, .Minimum = rule, .MinimumPercentHundredths = percent, .MinimumFloorCents = floor };
}

// Takes the debt by value and returns the changed copy, so a base debt can feed several rows
// unchanged.
Debt withTerms(Debt debt, std::int32_t promoApr, std::optional<YearMonth> until, bool fixedPayment)
{
    debt.PromoAprHundredths = promoApr;
    debt.PromoUntil = until;
    debt.FixedPayment = fixedPayment;
    return debt;
}

}  // namespace

// Lets Debt be a QTest data column, as addColumn<Debt> and QFETCH(Debt, ...) need.
Q_DECLARE_METATYPE(quenlow::Debt)

class TestDebtsModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsTheCardsAsTheLessonsPrintThem();
    void refusesABadEntryWithTheReason_data();
    void refusesABadEntryWithTheReason();
    void storesAGoodEntryAsOneUndoableStep_data();
    void storesAGoodEntryAsOneUndoableStep();
    void rowsFollowTheSessionsChanges();
    void sortOrdersTheListByTheStrategy_data();
    void sortOrdersTheListByTheStrategy();
    void readOnlyStoreMakesNoCellEditable();
    void showsTheTermsInWords_data();
    void showsTheTermsInWords();
    void termsAndAMinimumInWordsAskForTheForm();
    void theFormOpenedFromTheTermsChangesThem();
    void monthlyPaymentKeepsTheFirstMonthsMinimum_data();
    void monthlyPaymentKeepsTheFirstMonthsMinimum();
};

void TestDebtsModel::initTestCase()
{
    // Keeps standard locations in test mode, apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDebtsModel::showsTheCardsAsTheLessonsPrintThem()
{
    ModelFixture f;
    QCOMPARE(f.model->rowCount(), 5);
    QCOMPARE(f.model->columnCount(), 6);
    QStringList headers;
    for (int column = 0; column < 6; ++column)
        headers << f.model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList { "Name", "APR", "Balance", "Monthly payment", "Minimum payment", "Terms" }));
    QStringList card1;
    for (int column = 0; column < 6; ++column)
        card1 << f.shown(0, column);
    // Card 1's minimum equals its monthly payment and it has no terms, so its last cell is empty.
    QCOMPARE(card1, (QStringList { "Card 1", "19.8%", "$1,543.68", "$32.00", "$32.00", "" }));
    // Card 5's 21.0% is shown without a trailing zero.
    QCOMPARE(f.shown(4, Apr), QStringLiteral("21%"));
    // What the editor starts from: the figures without the dollar sign and the commas.
    QCOMPARE(f.model->index(0, Balance).data(Qt::EditRole).toString(), QStringLiteral("1543.68"));
    // Card 2's 17.9 comes without the percent sign, so the editor starts from a bare number.
    QCOMPARE(f.model->index(1, Apr).data(Qt::EditRole).toString(), QStringLiteral("17.9"));
    QVERIFY(f.model->flags(f.model->index(0, Name)) & Qt::ItemIsEditable);
}

void TestDebtsModel::refusesABadEntryWithTheReason_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    // Blanks alone count as empty, as the trimming in the accepted-name row suggests.
    QTest::newRow("empty name") << 0 << int(Name) << "  " << "Name is empty";
    QTest::newRow("another card's name") << 0 << int(Name) << "Card 2" << "Name \"Card 2\" is already used by another debt";
    // 61 characters, one over the limit; the reason quotes only the first 40, then "...".
    QTest::newRow("61 characters") << 0 << int(Name) << QString(61, u'x')
        << "Name \"" + QString(40, u'x') + "...\" is longer than 60 characters";
    QTest::newRow("APR not a number") << 0 << int(Apr) << "abc" << "APR \"abc\" is not a percentage";
    QTest::newRow("APR above 999.99%") << 0 << int(Apr) << "1000" << "APR \"1000\" is out of range: 0% to 999.99%";
    QTest::newRow("APR below 0") << 0 << int(Apr) << "-1" << "APR \"-1\" is out of range: 0% to 999.99%";
    // Zero is refused because a balance must be more than $0.00.
    QTest::newRow("balance of 0") << 1 << int(Balance) << "0"
        << "Balance \"0\" is out of range: more than $0.00, at most $10,000,000.00";
    QTest::newRow("balance with three decimals") << 1 << int(Balance) << "12.345" << "Balance \"12.345\" is not an amount";
    QTest::newRow("empty balance") << 1 << int(Balance) << "" << "Balance is empty";
    // Card 1's minimum is $32.00, so a monthly payment of $20.00 falls below it; the reason names
    // the minimum first either way round.
    QTest::newRow("monthly below the minimum") << 0 << int(Monthly) << "20"
        << "Minimum payment \"$32.00\" is more than the monthly payment \"$20.00\"";
    QTest::newRow("minimum above the monthly") << 0 << int(Minimum) << "40"
        << "Minimum payment \"$40.00\" is more than the monthly payment \"$32.00\"";
    QTest::newRow("monthly payment of words") << 2 << int(Monthly) << "lots" << "Monthly payment \"lots\" is not an amount";
}

// problem() gives the reason without writing, then setData must refuse with the same words,
// leaving the store, the shown cell and the undo stack as they were.
void TestDebtsModel::refusesABadEntryWithTheReason()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    ModelFixture f;
    const std::vector<Debt> before = f.stored();
    const QString shownBefore = f.shown(row, column);
    const QModelIndex cell = f.model->index(row, column);
    QCOMPARE(f.model->problem(cell, typed), reason);
    QVERIFY(!f.model->setData(cell, typed));
    QCOMPARE(f.model->lastProblem(), reason);
    QVERIFY(f.stored() == before);
    QCOMPARE(f.shown(row, column), shownBefore);
    QCOMPARE(f.session.undoStack().count(), 0);
}

void TestDebtsModel::storesAGoodEntryAsOneUndoableStep_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("minimumShown");

    // Each row: the typed text, what the cell then shows, and what the Minimum cell shows
    // afterwards, since editing one figure may affect the other.
    QTest::newRow("name, blanks dropped") << 0 << int(Name) << "  Visa Gold " << "Visa Gold" << "$32.00";
    QTest::newRow("APR with a percent sign") << 0 << int(Apr) << "21%" << "21%" << "$32.00";
    QTest::newRow("APR of 0") << 0 << int(Apr) << "0" << "0%" << "$32.00";
    // Card 2's minimum stays $53.00 when its balance changes.
    QTest::newRow("balance with a dollar sign and commas") << 1 << int(Balance) << "$12,000.5" << "$12,000.50" << "$53.00";
    QTest::newRow("the largest balance") << 1 << int(Balance) << "10000000" << "$10,000,000.00" << "$53.00";
    // Card 3's monthly rises from $37.00 to $100.00 and its $37.00 minimum stays.
    QTest::newRow("monthly above the minimum") << 2 << int(Monthly) << "100" << "$100.00" << "$37.00";
    QTest::newRow("minimum below the monthly") << 2 << int(Minimum) << "25.50" << "$25.50" << "$25.50";
    // Card 4's $10.00 minimum, left blank, becomes its $17.00 monthly payment.
    QTest::newRow("blank minimum is the monthly payment") << 3 << int(Minimum) << "" << "$17.00" << "$17.00";
}

void TestDebtsModel::storesAGoodEntryAsOneUndoableStep()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, minimumShown);

    ModelFixture f;
    const std::vector<Debt> before = f.stored();
    const QModelIndex cell = f.model->index(row, column);
    QVERIFY(f.model->problem(cell, typed).isEmpty());
    QVERIFY(f.model->setData(cell, typed));
    QCOMPARE(f.shown(row, column), shown);
    QCOMPARE(f.shown(row, Minimum), minimumShown);

    // In the store, not only in the model: a model opened afresh on it shows the same.
    const std::vector<Debt> after = f.stored();
    QVERIFY(after != before);
    // A second session on the same store, so the value must come from the file and not from the
    // first model.
    PlanSession fresh(f.store);
    fresh.openPlan(f.id);
    DebtsModel reread(fresh);
    QCOMPARE(reread.index(row, column).data().toString(), shown);
    // One accepted edit is exactly one undo command.
    QCOMPARE(f.session.undoStack().count(), 1);
    // Undo and redo must change the store itself, and redo brings the display back as well.
    f.session.undoStack().undo();
    QVERIFY(f.stored() == before);
    f.session.undoStack().redo();
    QVERIFY(f.stored() == after);
    QCOMPARE(f.shown(row, column), shown);
}

void TestDebtsModel::rowsFollowTheSessionsChanges()
{
    ModelFixture f;
    QUndoStack& undo = f.session.undoStack();
    // Card 1 at index 0 moves to index 2, after Card 2 and Card 3.
    QVERIFY(f.session.moveDebt(0, 2));
    QCOMPARE(f.names(), (QStringList { "Card 2", "Card 3", "Card 1", "Card 4", "Card 5" }));
    // The last row, Card 5, moves to the front.
    QVERIFY(f.session.moveDebt(4, 0));
    QCOMPARE(f.names(), (QStringList { "Card 5", "Card 2", "Card 3", "Card 1", "Card 4" }));
    // Index 1 is now Card 2.
    QVERIFY(f.session.deleteDebt(1));
    QCOMPARE(f.names(), (QStringList { "Card 5", "Card 3", "Card 1", "Card 4" }));
    // Inserted at 4, the end of the four left: 650 is 6.5%, 1200000 cents is $12,000.00, and
    // payment and minimum are both $350.00.
    QVERIFY(f.session.insertDebt(4, { "Car loan", 650, 1200000, 35000, 35000, {} }));
    QCOMPARE(f.names(), (QStringList { "Card 5", "Card 3", "Card 1", "Card 4", "Car loan" }));
    QCOMPARE(f.shown(4, Balance), QStringLiteral("$12,000.00"));

    // Four undoable steps in all; undoing every one gives the original list, which also proves
    // Card 4's $10.00 minimum survives each round trip.
    while (undo.canUndo())
        undo.undo();
    QCOMPARE(f.names(), (QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
    QVERIFY(f.stored() == cards());
    while (undo.canRedo())
        undo.redo();
    QCOMPARE(f.names(), (QStringList { "Card 5", "Card 3", "Card 1", "Card 4", "Car loan" }));

    // Replacing with an empty list, labelled "Clear", empties the model; one undo brings back the
    // five rows of the redone state.
    QVERIFY(f.session.replaceDebts({}, QStringLiteral("Clear")));
    QCOMPARE(f.model->rowCount(), 0);
    undo.undo();
    QCOMPARE(f.model->rowCount(), 5);
}

void TestDebtsModel::sortOrdersTheListByTheStrategy_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QStringList>("order");

    // Balances 1,543.68 / 2,100.00 / 1,784.32 / 832.91 / 765.72; payments 32 / 53 / 37 / 17 / 19;
    // APRs 19.8 / 17.9 / 12.9 / 19.8 / 21.0 (ties keep the list order).
    QTest::newRow("highest APR") << int(PlanStrategy::HighestApr)
                                 << QStringList { "Card 5", "Card 1", "Card 4", "Card 2", "Card 3" };
    // Lowest balance traced: $765.72 (Card 5), $832.91 (Card 4), $1,543.68 (Card 1), $1,784.32
    // (Card 3), $2,100.00 (Card 2).
    QTest::newRow("lowest balance") << int(PlanStrategy::LowestBalance)
                                    << QStringList { "Card 5", "Card 4", "Card 1", "Card 3", "Card 2" };
    QTest::newRow("highest balance") << int(PlanStrategy::HighestBalance)
                                     << QStringList { "Card 2", "Card 3", "Card 1", "Card 4", "Card 5" };
    // Lowest payment traced: $17 (Card 4), $19 (Card 5), $32 (Card 1), $37 (Card 3), $53 (Card 2).
    QTest::newRow("lowest payment") << int(PlanStrategy::LowestPayment)
                                    << QStringList { "Card 4", "Card 5", "Card 1", "Card 3", "Card 2" };
    QTest::newRow("custom keeps the list") << int(PlanStrategy::Custom)
                                           << QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" };
}

void TestDebtsModel::sortOrdersTheListByTheStrategy()
{
    QFETCH(int, strategy);
    QFETCH(QStringList, order);

    ModelFixture f;
    // Starts from the plan's current settings and changes the strategy alone.
    PlanSettings settings = SettingsOf(f.session.plan());
    settings.Strategy = PlanStrategy(strategy);
    QVERIFY(f.session.changeSettings(settings));
    QVERIFY(f.session.sortDebts());
    QCOMPARE(f.names(), order);
    std::vector<std::string> stored;
    for (const Debt& debt : f.stored())
        stored.push_back(debt.Name);
    // The store, not only the model, must hold the new first debt.
    QCOMPARE(QString::fromStdString(stored.front()), order.front());
    // A single undo restores the list order, so the sort is its own step.
    f.session.undoStack().undo();
    QCOMPARE(f.names(), (QStringList { "Card 1", "Card 2", "Card 3", "Card 4", "Card 5" }));
}

void TestDebtsModel::readOnlyStoreMakesNoCellEditable()
{
    ModelFixture f;
    // A second store on the same file finds it held and shows it read-only.
    PlanStore second(StoreOptions { .DatabasePath = f.folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} });
    // The first store already holds the file, so this one opens it read-only.
    QCOMPARE(second.saveState(), SaveState::ReadOnly);
    PlanSession session(second);
    // A read-only store still opens the plan and shows all its rows.
    QVERIFY(session.openPlan(f.id));
    DebtsModel model(session);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 5);
    QVERIFY(!(model.flags(model.index(0, Name)) & Qt::ItemIsEditable));
    // The refused edit leaves the shown value and the undo stack unchanged.
    QVERIFY(!model.setData(model.index(0, Apr), QStringLiteral("21")));
    QCOMPARE(model.index(0, Apr).data().toString(), QStringLiteral("19.8%"));
    QCOMPARE(session.undoStack().count(), 0);
}

void TestDebtsModel::showsTheTermsInWords_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("terms");

    // 200 hundredths is 2% and 2500 cents is a $25 floor; the plus-interest card uses 1%.
    const Debt percent = storeCard(MinimumRule::Percent, 200, 2500);
    const Debt plusInterest = storeCard(MinimumRule::PercentPlusInterest, 100, 2500);
    // A fixed minimum ignores the percent and the floor and shows the figure 2500 cents, $25.00.
    Debt fixed = storeCard(MinimumRule::Fixed, 0, 0);
    fixed.MinimumPaymentCents = 2500;
    QTest::newRow("a fixed minimum") << fixed << "$25.00" << "";
    QTest::newRow("1% + interest, at least $25") << plusInterest << "1% + interest, at least $25" << "";
    QTest::newRow("2% of the balance, at least $25") << percent << "2% of the balance, at least $25" << "";
    // 250 hundredths shows as 2.5%, and a floor of 0 is left out of the words.
    QTest::newRow("no floor") << storeCard(MinimumRule::Percent, 250, 0) << "2.5% of the balance" << "";
    QTest::newRow("a floor with cents") << storeCard(MinimumRule::PercentPlusInterest, 100, 2550)
                                        << "1% + interest, at least $25.50" << "";
    // A whole-dollar floor drops its cents: 125000 cents reads "$1,250", while 2550 above reads
    // "$25.50".
    QTest::newRow("a floor in thousands") << storeCard(MinimumRule::Percent, 300, 125000)
                                          << "3% of the balance, at least $1,250" << "";
    QTest::newRow("0% until March 2027") << withTerms(fixed, 0, YearMonth { 2027, 3 }, false) << "$25.00"
                                         << "0% until March 2027";
    QTest::newRow("3.99% until December 2026") << withTerms(plusInterest, 399, YearMonth { 2026, 12 }, false)
                                               << "1% + interest, at least $25" << "3.99% until December 2026";
    // No promotion month, only a fixed payment, so the terms read just "fixed".
    QTest::newRow("a fixed payment") << withTerms(fixed, 0, std::nullopt, true) << "$25.00" << "fixed";
    // A promotion and a fixed payment are joined by a comma, promotion first.
    QTest::newRow("a promotion and a fixed payment") << withTerms(percent, 0, YearMonth { 2027, 3 }, true)
                                                     << "2% of the balance, at least $25" << "0% until March 2027, fixed";
}

void TestDebtsModel::showsTheTermsInWords()
{
    QFETCH(Debt, debt);
    QFETCH(QString, minimum);
    QFETCH(QString, terms);

    // A plan of this single debt, so row 0 is the debt under test.
    ModelFixture f({ debt });
    QCOMPARE(f.shown(0, Minimum), minimum);
    QCOMPARE(f.shown(0, Terms), terms);
    // A screen reader hears the same words.
    QCOMPARE(f.model->index(0, Minimum).data(Qt::AccessibleTextRole).toString(), minimum);
    QCOMPARE(f.model->index(0, Terms).data(Qt::AccessibleTextRole).toString(), terms);
    // The figures beside them as ever.
    QCOMPARE(f.shown(0, Monthly), QStringLiteral("$60.00"));
    QCOMPARE(f.shown(0, Apr), QStringLiteral("24%"));
}

void TestDebtsModel::termsAndAMinimumInWordsAskForTheForm()
{
    // Card 1 keeps its fixed minimum but gains a promotion ending in March 2027, so only its Terms
    // cell is in words.
    Debt promoted = cards()[0];
    promoted.PromoUntil = YearMonth { 2027, 3 };
    ModelFixture f({ storeCard(MinimumRule::PercentPlusInterest, 100, 2500), promoted });
    const auto editable = [&](int row, int column) { return bool(f.model->flags(f.model->index(row, column)) & Qt::ItemIsEditable); };
    QVERIFY(!editable(0, Minimum));
    QVERIFY(!editable(0, Terms));
    QVERIFY(!editable(1, Terms));
    QVERIFY(editable(0, Monthly));
    QVERIFY(editable(1, Minimum));  // a fixed minimum is a figure, typed in place
    const std::vector<Debt> before = f.stored();
    // Even a direct setData on a cell in words is refused, with a reason and nothing stored.
    QVERIFY(!f.model->setData(f.model->index(0, Minimum), QStringLiteral("25")));
    QCOMPARE(f.model->lastProblem(), QStringLiteral("This is changed in the debt's form"));
    QVERIFY(f.stored() == before);
    QCOMPARE(f.session.undoStack().count(), 0);

    // In the table, F2, Enter and a double-click there ask for the form and open no editor.
    DebtsView view(*f.model);
    view.resize(900, 200);
    view.show();
    // Waits for the view to be on screen so the keys and clicks below reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy wanted(&view, &DebtsView::formWanted);
    view.setCurrentIndex(f.model->index(0, Minimum));
    // F2 and then Return on the same cell in words, each asking for the form once.
    QTest::keyClick(&view, Qt::Key_F2);
    QTest::keyClick(&view, Qt::Key_Return);
    const QModelIndex terms = f.model->index(1, Terms);
    // Brings the Terms cell into view so its rectangle lies inside the viewport.
    view.scrollTo(terms);
    // What a double click sends: a click, then the second press as a double click and its release.
    const QPoint at = view.visualRect(terms).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
    // Three requests: F2, Return and the double-click; the single click before it asks for
    // nothing.
    QCOMPARE(wanted.count(), 3);
    QVERIFY(!view.findChild<QLineEdit*>(QStringLiteral("DebtCellEditor")));
    // The figures beside them are edited in place as ever.
    view.setCurrentIndex(f.model->index(0, Monthly));
    QTest::keyClick(&view, Qt::Key_F2);
    // Monthly is a figure, so F2 opens the in-place editor and no further form request is counted.
    QVERIFY(view.findChild<QLineEdit*>(QStringLiteral("DebtCellEditor")));
    QCOMPARE(wanted.count(), 3);
}

void TestDebtsModel::theFormOpenedFromTheTermsChangesThem()
{
    // Declared first, so the fake platform stays in place until the panel and fixture are gone.
    FakePlatformGuard platform;
    ModelFixture f;
    DebtsPanel panel(f.session);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    DebtsView& view = *panel.view();
    view.setFocus();
    // Row 1 is Card 2, which has no terms yet.
    view.setCurrentIndex(view.model()->index(1, Terms));
    ModalAnswerer answerer;
    QString shownName;
    // The step runs when the form is shown: it records the name and enters a 0% promotion ending
    // in June 2027, then accepts.
    answerer.expect([&shownName](QWidget* form) {
        shownName = form->findChild<QLineEdit*>(QStringLiteral("EditDebtName"))->text();
        form->findChild<QLineEdit*>(QStringLiteral("EditDebtPromoApr"))->setText(QStringLiteral("0"));
        form->findChild<QLineEdit*>(QStringLiteral("EditDebtPromoUntil"))->setText(QStringLiteral("2027-06"));
        static_cast<QDialog*>(form)->accept();
    });
    QTest::keyClick(&view, Qt::Key_Return);
    QCoreApplication::processEvents();  // the form opens once the key is handled
    QVERIFY(answerer.allAnswered());
    QVERIFY(answerer.unexpected.isEmpty());
    // The form opened for Card 2, the row of the current cell.
    QCOMPARE(shownName, QStringLiteral("Card 2"));
    QCOMPARE(f.shown(1, Terms), QStringLiteral("0% until June 2027"));
    QVERIFY(f.stored()[1].PromoUntil == (YearMonth { 2027, 6 }));
    // The form's changes make one undo step, and undoing it clears the terms again.
    QCOMPARE(f.session.undoStack().count(), 1);
    f.session.undoStack().undo();
    QCOMPARE(f.shown(1, Terms), QString());
}

void TestDebtsModel::monthlyPaymentKeepsTheFirstMonthsMinimum_data()
{
    QTest::addColumn<Debt>("debt");
    // Each case pairs a figure one cent under the first month's minimum with one exactly at it,
    // testing the boundary from both sides.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("taken");

    // $1,000.00 at 24%: $20.00 of interest in the first month, $1,020.00 owed after it.
    // 1% + interest: $10.20 + $20.00 = $30.20, above the $25 floor.
    QTest::newRow("1% + interest, at least $25") << storeCard(MinimumRule::PercentPlusInterest, 100, 2500) << "30.19"
        << "Monthly payment \"$30.19\" is less than the first month's minimum of $30.20" << "30.20";
    // 2% of $1,020.00 is $20.40: the $25 floor is the minimum.
    QTest::newRow("2% of the balance, at least $25") << storeCard(MinimumRule::Percent, 200, 2500) << "24.99"
        << "Monthly payment \"$24.99\" is less than the first month's minimum of $25.00" << "25";
    // 3% of $1,020.00 is $30.60, above the floor.
    QTest::newRow("3% of the balance, at least $25") << storeCard(MinimumRule::Percent, 300, 2500) << "30.59"
        << "Monthly payment \"$30.59\" is less than the first month's minimum of $30.60" << "30.60";
    // A 0% promotion in the plan's first month: 1% of $1,000.00 + $0.00 is $10.00, under the floor.
    QTest::newRow("1% + interest in a 0% promotion")
        << withTerms(storeCard(MinimumRule::PercentPlusInterest, 100, 2500), 0, YearMonth { 2027, 1 }, false) << "24.99"
        << "Monthly payment \"$24.99\" is less than the first month's minimum of $25.00" << "25";
}

void TestDebtsModel::monthlyPaymentKeepsTheFirstMonthsMinimum()
{
    QFETCH(Debt, debt);
    QFETCH(QString, refused);
    QFETCH(QString, reason);
    QFETCH(QString, taken);

    // January 2027 is both the first month and the promotion's last month in the 0% case, so that
    // month's interest is $0.00.
    ModelFixture f({ debt }, YearMonth { 2027, 1 });
    const QModelIndex monthly = f.model->index(0, Monthly);
    QCOMPARE(f.model->problem(monthly, refused), reason);
    QVERIFY(!f.model->setData(monthly, refused));
    QCOMPARE(f.model->lastProblem(), reason);
    QCOMPARE(f.session.undoStack().count(), 0);
    // The figure at the minimum is accepted.
    QVERIFY(f.model->setData(monthly, taken));
    // ReadAmountCents parses the accepted text the same way, for example "25" as 2500 cents, which
    // must be what was stored.
    QCOMPARE(f.stored().front().MonthlyPaymentCents, *ReadAmountCents(taken.toStdString()));
}

QTEST_MAIN(TestDebtsModel)
#include "tst_debtsmodel.moc"
