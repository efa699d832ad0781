// The debt planner against plans worked out by hand (and, for the long ones, by a separate
// re-working of the rule): the lesson's three snowball plans, one debt as the payoff run, a debt
// paid off mid-month, a 0% debt, a deferred pledge, each strategy's order with its ties, plans
// that never pay off, the baseline, the comparison and the per-debt analysis.
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/ExampleCards.h"
#include "engine/PayoffSimulation.h"
#include "engine/PlanScheduleCsv.h"
#include "engine/Planner.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace quenlow;
using namespace quenlow::test;

namespace {

std::int64_t CentsOf(double dollars)
{
    return std::llround(dollars * 100.0);
}

// The five example cards as debts, in the lesson's list order.
std::vector<Debt> ExampleDebts()
{
    std::vector<Debt> debts;
    for (const ExampleCard& card : ExampleCards)
        debts.push_back(D(std::string(card.Name), static_cast<std::int32_t>(std::lround(card.Apr * 100)),
                          CentsOf(card.Balance), CentsOf(card.Payment)));
    return debts;
}

DebtPlan Plan(std::vector<Debt> debts, PlanStrategy strategy, std::int64_t pledge = 0, bool deferred = false)
{
    return {std::move(debts), strategy, pledge, deferred, {2027, 1}};
}

QStringList Names(const DebtPlan& plan, const std::vector<std::size_t>& order)
{
    QStringList names;
    for (std::size_t i : order)
        names << Q(plan.Debts[i].Name);
    return names;
}

// Store card (12%, $120, $30) first, then Loan (18%, $500, $40, minimum $25): a $70 budget.
DebtPlan TwoDebts()
{
    return Plan({D("Store card", 1200, 12000, 3000), D("Loan", 1800, 50000, 4000, 2500)}, PlanStrategy::Custom);
}

// 24% on $1,000 is $20 a month; $10 never keeps up.
const Debt Hopeless = HopelessDebt();

}  // namespace

class TestPlanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void snowballPlansOfTheLesson_data();
    void snowballPlansOfTheLesson();
    void cardFiguresOfTheTwentyFiveDollarPlan();
    void oneDebtIsThePayoffRun_data();
    void oneDebtIsThePayoffRun();
    void paidOffMidMonthTheRestMovesOn();
    void zeroRateDebt();
    void deferredAgainstImmediate_data();
    void deferredAgainstImmediate();
    void strategyOrders_data();
    void strategyOrders();
    void neverPaysOff();
    void risesBeforeItFallsStillPaysOff();
    void baselineAndSaving();
    void strategiesSideBySide();
    void perDebtAnalysis();
    void scheduleText();
    void largestPlansEnd();
};

void TestPlanner::snowballPlansOfTheLesson_data()
{
    QTest::addColumn<qint64>("pledge");
    QTest::addColumn<int>("dollarsOfInterest");
    QTest::addColumn<int>("lastMonth");
    QTest::addColumn<QList<int>>("payoffMonths");  // Card 5, 1, 4, 2, 3
    QTest::newRow("$25") << 2500LL << 3294 << 57 << QList<int>{21, 43, 51, 54, 57};
    QTest::newRow("$50") << 5000LL << 2620 << 47 << QList<int>{13, 30, 36, 43, 47};
    QTest::newRow("$100") << 10000LL << 1884 << 35 << QList<int>{7, 18, 23, 30, 35};
}

void TestPlanner::snowballPlansOfTheLesson()
{
    QFETCH(qint64, pledge);
    QFETCH(int, dollarsOfInterest);
    QFETCH(int, lastMonth);
    QFETCH(QList<int>, payoffMonths);
    const DebtPlan plan = Plan(ExampleDebts(), PlanStrategy::HighestApr, pledge);
    const PlanOutcome outcome = RunPlan(plan);
    QVERIFY(outcome.PaysOff);
    QCOMPARE(std::lround(outcome.TotalInterestCents / 100.0), dollarsOfInterest);
    QCOMPARE(outcome.Months, lastMonth);
    QCOMPARE(Names(plan, outcome.Order), (QStringList{"Card 5", "Card 1", "Card 4", "Card 2", "Card 3"}));
    QList<int> months;
    for (const DebtOutcome& debt : outcome.Debts)
        months << debt.PayoffMonth;
    QCOMPARE(months, payoffMonths);
    // Each month but the last the cards get the whole budget: $158 of payments and the pledge.
    for (int month = 1; month < outcome.Months; ++month) {
        std::int64_t paid = 0;
        for (std::size_t place = 0; place < outcome.Debts.size(); ++place)
            paid += outcome.Cell(month, place).PaymentCents;
        QCOMPARE(paid, 15800 + pledge);
    }
}

void TestPlanner::cardFiguresOfTheTwentyFiveDollarPlan()
{
    const PlanOutcome outcome = RunPlan(Plan(ExampleDebts(), PlanStrategy::HighestApr, 2500));
    QCOMPARE(outcome.TotalInterestCents, 329404LL);
    QCOMPARE(outcome.TotalPaidCents, 1032067LL);
    const DebtOutcome& card5 = outcome.Debts[0];
    QCOMPARE(card5.InterestCents, 15544LL);
    QCOMPARE(card5.PaidCents, 92116LL);
    // Every debt's payments are its balance and its interest.
    const std::vector<Debt> debts = ExampleDebts();
    for (const DebtOutcome& debt : outcome.Debts)
        QCOMPARE(debt.PaidCents, debts[debt.ListIndex].BalanceCents + debt.InterestCents);
}

void TestPlanner::oneDebtIsThePayoffRun_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("interest");
    QTest::newRow("Card 1") << 0 << 98 << 156417LL;
    QTest::newRow("Card 2") << 1 << 61 << 110063LL;
    QTest::newRow("Card 5") << 4 << 71 << 57226LL;
}

void TestPlanner::oneDebtIsThePayoffRun()
{
    QFETCH(int, card);
    QFETCH(int, months);
    QFETCH(qint64, interest);
    const DebtPlan plan = Plan({ExampleDebts()[std::size_t(card)]}, PlanStrategy::HighestApr);
    const PlanOutcome outcome = RunPlan(plan);
    const PayoffRun run = RunToTheEnd(InputsFor(ExampleCards[std::size_t(card)], PaymentMode::Constant));
    QCOMPARE(outcome.Months, run.PaymentCount);
    QCOMPARE(outcome.TotalInterestCents, CentsOf(run.TotalInterest));
    QCOMPARE(outcome.TotalPaidCents, CentsOf(run.TotalPaid));
    QCOMPARE(outcome.Months, months);
    QCOMPARE(outcome.TotalInterestCents, interest);
}

void TestPlanner::paidOffMidMonthTheRestMovesOn()
{
    const PlanOutcome outcome = RunPlan(TwoDebts());
    // Month 1: interest $1.20 and $7.50; the Loan its $25 minimum, the Store card the other $45.
    QCOMPARE(outcome.Cell(1, 0).InterestCents, 120LL);
    QCOMPARE(outcome.Cell(1, 0).PaymentCents, 4500LL);
    QCOMPARE(outcome.Cell(1, 0).BalanceCents, 7620LL);
    QCOMPARE(outcome.Cell(1, 1).InterestCents, 750LL);
    QCOMPARE(outcome.Cell(1, 1).PaymentCents, 2500LL);
    QCOMPARE(outcome.Cell(1, 1).BalanceCents, 48250LL);
    // Month 3: the Store card owes $31.96 + $0.32 and is paid off; the $12.72 it did not need goes
    // to the Loan that month, on top of its $25: $446.71 + $6.97 - $37.72 = $433.99.
    QCOMPARE(outcome.Cell(3, 0).PaymentCents, 3228LL);
    QCOMPARE(outcome.Cell(3, 0).BalanceCents, 0LL);
    QCOMPARE(outcome.Cell(3, 1).InterestCents, 697LL);
    QCOMPARE(outcome.Cell(3, 1).PaymentCents, 3772LL);
    QCOMPARE(outcome.Cell(3, 1).BalanceCents, 43399LL);
    QCOMPARE(outcome.Debts[0].PayoffMonth, 3);
    // Month 4: the Loan gets the whole $70; the Store card has nothing left.
    QCOMPARE(outcome.Cell(4, 0).PaymentCents, 0LL);
    QCOMPARE(outcome.Cell(4, 0).InterestCents, 0LL);
    QCOMPARE(outcome.Cell(4, 1).InterestCents, 651LL);
    QCOMPARE(outcome.Cell(4, 1).PaymentCents, 7000LL);
    QCOMPARE(outcome.Cell(4, 1).BalanceCents, 37050LL);
    QCOMPARE(outcome.Debts[1].PayoffMonth, 10);
    QCOMPARE(outcome.Months, 10);
    QCOMPARE(outcome.TotalInterestCents, 4905LL);
    QCOMPARE(outcome.TotalPaidCents, 66905LL);
}

void TestPlanner::zeroRateDebt()
{
    // Card X (24%, $300, $50) first; Furniture (0%, $250, $100) gets its $100, then its last $50 in
    // month 3, when the $50 it leaves over goes to Card X: $215.34 - $100 = $115.34. Month 4 ends it.
    const DebtPlan plan = Plan({D("Furniture", 0, 25000, 10000), D("Card X", 2400, 30000, 5000)}, PlanStrategy::HighestApr);
    const PlanOutcome outcome = RunPlan(plan);
    QCOMPARE(Names(plan, outcome.Order), (QStringList{"Card X", "Furniture"}));
    QCOMPARE(outcome.Cell(3, 1).PaymentCents, 5000LL);
    QCOMPARE(outcome.Cell(3, 1).InterestCents, 0LL);
    QCOMPARE(outcome.Cell(3, 0).PaymentCents, 10000LL);
    QCOMPARE(outcome.Cell(3, 0).BalanceCents, 11534LL);
    QCOMPARE(outcome.Debts[1].PayoffMonth, 3);
    QCOMPARE(outcome.Debts[1].InterestCents, 0LL);
    QCOMPARE(outcome.Debts[1].PaidCents, 25000LL);
    QCOMPARE(outcome.Months, 4);
    QCOMPARE(outcome.TotalInterestCents, 600LL + 512 + 422 + 231);

    const SoloRun alone = RunDebtAlone(plan.Debts[0], plan.Start);
    QCOMPARE(alone.Months, 3);
    QCOMPARE(alone.InterestCents, 0LL);
    QCOMPARE(alone.PaidCents, 25000LL);
}

void TestPlanner::deferredAgainstImmediate_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("interest");
    QTest::addColumn<int>("firstPayoff");
    QTest::addColumn<qint64>("firstMonthPaid");
    // $1,000 at 0% paying $100 with $100 pledged: $200 a month, or $100 then $200 a month.
    const std::vector loan{D("Loan", 0, 100000, 10000)};
    QTest::newRow("0% immediate") << Plan(loan, PlanStrategy::HighestApr, 10000, false) << 5 << 0LL << 5 << 20000LL;
    QTest::newRow("0% deferred") << Plan(loan, PlanStrategy::HighestApr, 10000, true) << 6 << 0LL << 6 << 10000LL;
    QTest::newRow("lesson cards $25 immediate") << Plan(ExampleDebts(), PlanStrategy::HighestApr, 2500, false) << 57
                                                << 329404LL << 21 << 18300LL;
    QTest::newRow("lesson cards $25 deferred") << Plan(ExampleDebts(), PlanStrategy::HighestApr, 2500, true) << 57
                                               << 333153LL << 22 << 15800LL;
}

void TestPlanner::deferredAgainstImmediate()
{
    QFETCH(DebtPlan, plan);
    QFETCH(int, months);
    QFETCH(qint64, interest);
    QFETCH(int, firstPayoff);
    QFETCH(qint64, firstMonthPaid);
    const PlanOutcome outcome = RunPlan(plan);
    QCOMPARE(outcome.Months, months);
    QCOMPARE(outcome.TotalInterestCents, interest);
    QCOMPARE(outcome.Debts[0].PayoffMonth, firstPayoff);
    std::int64_t paid = 0;
    for (std::size_t place = 0; place < outcome.Debts.size(); ++place)
        paid += outcome.Cell(1, place).PaymentCents;
    QCOMPARE(paid, firstMonthPaid);
}

void TestPlanner::strategyOrders_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QStringList>("order");
    // A: 20%, $500, $50 (12 months alone); B: 10%, $100, $20 (6); C: 20%, $100, $20 (6);
    // D: 5%, $500, $20 (27); Hopeless: 24%, $1,000, $10 (never).
    QTest::newRow("highest APR, A before C") << int(PlanStrategy::HighestApr) << QStringList{"Hopeless", "A", "C", "B", "D"};
    QTest::newRow("quick elimination, B before C, never last")
        << int(PlanStrategy::QuickElimination) << QStringList{"B", "C", "A", "D", "Hopeless"};
    QTest::newRow("custom is the list") << int(PlanStrategy::Custom) << QStringList{"A", "B", "C", "D", "Hopeless"};
    QTest::newRow("lowest balance, B before C, A before D")
        << int(PlanStrategy::LowestBalance) << QStringList{"B", "C", "A", "D", "Hopeless"};
    QTest::newRow("highest balance") << int(PlanStrategy::HighestBalance) << QStringList{"Hopeless", "A", "D", "B", "C"};
    QTest::newRow("lowest payment, B C D in list order")
        << int(PlanStrategy::LowestPayment) << QStringList{"Hopeless", "B", "C", "D", "A"};
    QTest::newRow("highest payment") << int(PlanStrategy::HighestPayment) << QStringList{"A", "B", "C", "D", "Hopeless"};
}

void TestPlanner::strategyOrders()
{
    QFETCH(int, strategy);
    QFETCH(QStringList, order);
    const DebtPlan plan = Plan({D("A", 2000, 50000, 5000), D("B", 1000, 10000, 2000), D("C", 2000, 10000, 2000),
                                D("D", 500, 50000, 2000), Hopeless},
                               static_cast<PlanStrategy>(strategy));
    QCOMPARE(Names(plan, PlanOrder(plan.Debts, plan.Strategy, plan.Start)), order);
    QCOMPARE(Names(plan, RunPlan(plan, KeepSchedule::No).Order), order);
}

void TestPlanner::neverPaysOff()
{
    const SoloRun alone = RunDebtAlone(Hopeless, {2027, 1});
    QVERIFY(!alone.PaysOff);
    QCOMPARE(alone.Months, 0);
    QCOMPARE(alone.InterestCents, 0LL);

    // With a debt that does pay off beside it, the plan still never ends: that debt is paid off
    // and its $5 joins Hopeless's $10, which still does not cover $20 of interest and more.
    const DebtPlan plan = Plan({D("Small", 0, 10000, 500), Hopeless}, PlanStrategy::Custom);
    const PlanOutcome outcome = RunPlan(plan);
    QVERIFY(!outcome.PaysOff);
    QCOMPARE(outcome.Months, 0);
    QCOMPARE(outcome.TotalInterestCents, 0LL);
    QCOMPARE(outcome.TotalPaidCents, 0LL);
    QVERIFY(outcome.Debts[0].PaidOff);
    QCOMPARE(outcome.Debts[0].PayoffMonth, 20);
    QVERIFY(!outcome.Debts[1].PaidOff);
    QCOMPARE(outcome.Debts[1].PayoffMonth, 0);
    QVERIFY(outcome.ScheduleMonths <= MaxPlanMonths);

    const Baseline baseline = RunBaseline(plan.Debts, plan.Start);
    QVERIFY(!baseline.PaysOff);
    QCOMPARE(baseline.Months, 0);
    QVERIFY(!SavingOf(outcome, baseline).Known);

    // Paying exactly the interest keeps the balance where it is for all 1,200 months.
    const SoloRun standing = RunDebtAlone(D("Standing", 1200, 100000, 1000), {2027, 1});
    QVERIFY(!standing.PaysOff);
}

void TestPlanner::risesBeforeItFallsStillPaysOff()
{
    // The total owed grows for years (the Mortgage is the target but gets $1 a month), then falls
    // once the Payday loan's own payment has paid it off in month 61 and joins the budget.
    const DebtPlan plan = Plan({D("Mortgage", 100, 100000000, 100), D("Payday", 10000, 10000000, 840000)}, PlanStrategy::Custom);
    const PlanOutcome outcome = RunPlan(plan);
    QVERIFY(outcome.Cell(2, 0).BalanceCents + outcome.Cell(2, 1).BalanceCents
            > outcome.Cell(1, 0).BalanceCents + outcome.Cell(1, 1).BalanceCents);
    QVERIFY(outcome.PaysOff);
    QCOMPARE(outcome.Debts[1].PayoffMonth, 61);
    QCOMPARE(outcome.Months, 193);
    QCOMPARE(outcome.TotalInterestCents, 51868190LL);
}

void TestPlanner::baselineAndSaving()
{
    const std::vector<Debt> debts = ExampleDebts();
    const Baseline baseline = RunBaseline(debts, {2027, 1});
    QVERIFY(baseline.PaysOff);
    // Card 4 alone at $17 takes longest: 101 months.
    QCOMPARE(baseline.Months, 101);
    QCOMPARE(baseline.Debts[3].Months, 101);
    QCOMPARE(baseline.TotalInterestCents, 486486LL);
    QCOMPARE(baseline.TotalPaidCents, 1189149LL);
    const PlanSaving saving = SavingOf(RunPlan(Plan(debts, PlanStrategy::HighestApr, 2500)), baseline);
    QVERIFY(saving.Known);
    QCOMPARE(saving.InterestCents, 486486LL - 329404);
    QCOMPARE(saving.Months, 101 - 57);
}

void TestPlanner::strategiesSideBySide()
{
    const auto outcomes = CompareStrategies(Plan(ExampleDebts(), PlanStrategy::Custom, 2500));
    const std::pair<int, qint64> expected[] = {{57, 329404}, {58, 347214}, {57, 335893}, {57, 329926},
                                               {58, 347584}, {57, 331972}, {58, 347494}};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        QCOMPARE(outcomes[i].Strategy, AllStrategies[i]);
        QVERIFY(outcomes[i].PaysOff);
        QCOMPARE(outcomes[i].Months, expected[i].first);
        QCOMPARE(outcomes[i].TotalInterestCents, expected[i].second);
    }
}

void TestPlanner::perDebtAnalysis()
{
    // Card 2 alone at $53 and $5, $10, $20, $50, $100 more.
    const auto rows = AnalyseDebt(ExampleDebts()[1], {2027, 1});
    const int months[] = {61, 53, 47, 38, 25, 16};
    const qint64 interest[] = {110063, 94266, 82583, 66375, 42254, 26750};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].ExtraCents, AnalysisExtrasCents[i]);
        QCOMPARE(rows[i].Run.Months, months[i]);
        QCOMPARE(rows[i].Run.InterestCents, interest[i]);
        QVERIFY(rows[i].SavingKnown);
        QCOMPARE(rows[i].MonthsSaved, 61 - months[i]);
        QCOMPARE(rows[i].InterestSavedCents, 110063 - interest[i]);
    }
    // A debt that never pays off at its own payment has no saving to show, even where $100 more
    // pays it off.
    const auto hopeless = AnalyseDebt(Hopeless, {2027, 1});
    QVERIFY(!hopeless[0].Run.PaysOff);
    QVERIFY(hopeless[5].Run.PaysOff);
    QVERIFY(!hopeless[5].SavingKnown);
}

void TestPlanner::scheduleText()
{
    DebtPlan plan = Plan({D("Sofa, \"blue\"", 0, 25000, 10000), D("Card X", 2400, 30000, 5000)}, PlanStrategy::HighestApr);
    plan.Start = {2027, 11};
    QCOMPARE(QByteArray::fromStdString(PlanScheduleCsv(plan, RunPlan(plan))),
             QByteArray("Month,Date,Card X payment,Card X interest,Card X balance,"
                        "\"Sofa, \"\"blue\"\" payment\",\"Sofa, \"\"blue\"\" interest\",\"Sofa, \"\"blue\"\" balance\","
                        "Total payment,Total interest,Total balance\r\n"
                        "1,2027-11,50.00,6.00,256.00,100.00,0.00,150.00,150.00,6.00,406.00\r\n"
                        "2,2027-12,50.00,5.12,211.12,100.00,0.00,50.00,150.00,5.12,261.12\r\n"
                        "3,2028-01,100.00,4.22,115.34,50.00,0.00,0.00,150.00,4.22,115.34\r\n"
                        "4,2028-02,117.65,2.31,0.00,0.00,0.00,0.00,117.65,2.31,0.00\r\n"));
}

void TestPlanner::largestPlansEnd()
{
    // A hundred of the largest debts at 100% paying a cent: never, and found out without
    // overflowing. A hundred paying their whole balance: one month.
    std::vector<Debt> hopeless, quick;
    for (int i = 0; i < 100; ++i) {
        const std::string number = std::to_string(i);
        hopeless.push_back(D(std::string("H").append(number), 10000, 1000000000, 1));
        quick.push_back(D(std::string("Q").append(number), 10000, 1000000000, 1000000000));
    }
    const PlanOutcome never = RunPlan(Plan(hopeless, PlanStrategy::HighestApr, 1000000000));
    QVERIFY(!never.PaysOff);
    QVERIFY(never.ScheduleMonths < MaxPlanMonths);
    const PlanOutcome fast = RunPlan(Plan(quick, PlanStrategy::QuickElimination, 1000000000));
    QVERIFY(fast.PaysOff);
    QCOMPARE(fast.Months, 2);
}

QTEST_APPLESS_MAIN(TestPlanner)
#include "tst_planner.moc"
