// The planner on plans that follow a life: a car loan's fixed payment beside cards, a payday
// loan, promotional rates that end, minimums worked out each month, one-time extra payments
// (aimed or not) and pledge changes, and paying only the minimums.
//
// The expected figures were worked out by hand for the first months (written beside them) and,
// for whole plans, by a separate re-working of the rule in exact cents: each month the interest
// is round-half-even(balance x rate) with the rate round-half-even(APR x 1000 / 12) / 10^7 (the
// payoff run's five decimals of a percent), the percent minimum round-half-even(owed x percent)
// on the balance after interest, plus the month's interest for "plus interest", at least the
// floor; then the minimums in plan order within the month's budget, the aimed extras, and what
// is left from the first debt whose payment is not fixed. The same re-working on doubles gave
// the same cents for every figure checked here (the cases keep clear of a month whose interest or
// minimum falls on exactly half a cent, where the two may part). Plans start in January 2027.
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/Planner.h"

#include <QTest>

#include <vector>

using namespace quenlow;
using namespace quenlow::test;

using Changes = std::vector<PlanChange>;
using Debts = std::vector<Debt>;
Q_DECLARE_METATYPE(quenlow::Debt)
Q_DECLARE_METATYPE(Debts)
Q_DECLARE_METATYPE(Changes)

namespace {

constexpr YearMonth Start{2027, 1};

Debt WithPromotion(Debt debt, std::int32_t promoApr, YearMonth until)
{
    debt.PromoAprHundredths = promoApr;
    debt.PromoUntil = until;
    return debt;
}

Debt WithMinimum(Debt debt, MinimumRule rule, std::int32_t percent, std::int64_t floor = 0)
{
    debt.Minimum = rule;
    debt.MinimumPaymentCents = 0;
    debt.MinimumPercentHundredths = percent;
    debt.MinimumFloorCents = floor;
    return debt;
}

Debt WithFixedPayment(Debt debt)
{
    debt.FixedPayment = true;
    return debt;
}

DebtPlan Plan(Debts debts, PlanStrategy strategy, std::int64_t pledge = 0, Changes changes = {}, bool deferred = false)
{
    return {std::move(debts), strategy, pledge, deferred, Start, std::move(changes)};
}

PlanChange Extra(YearMonth month, std::int64_t cents, std::string debt = {})
{
    return {month, ChangeKind::Extra, cents, std::move(debt)};
}

PlanChange Pledge(YearMonth month, std::int64_t cents)
{
    return {month, ChangeKind::Pledge, cents, {}};
}

// The place of the debt called `name` in the plan order.
std::size_t PlaceOf(const DebtPlan& plan, const PlanOutcome& outcome, const std::string& name)
{
    for (std::size_t place = 0; place < outcome.Order.size(); ++place)
        if (plan.Debts[outcome.Order[place]].Name == name)
            return place;
    qFatal("no debt %s", name.c_str());
}

// Card A (24%, $1,000, $50, minimum $25), Card B (18%, $2,000, $60, minimum $40) and a car loan
// (6%, $10,000, $300 fixed), with $40 pledged: a $450 budget.
const Debt CardA = D("Card A", 2400, 100000, 5000, 2500);
const Debt CardB = D("Card B", 1800, 200000, 6000, 4000);
const Debt Car = WithFixedPayment(D("Car", 600, 1000000, 30000));

// Two cards at 12% for the changes: Small ($300, $50) is the target, Large ($1,000, $50,
// minimum $30) gets its minimum: a $100 budget.
const Debts TwoCards{D("Small", 1200, 30000, 5000), D("Large", 1200, 100000, 5000, 3000)};

}  // namespace

class TestPlanLife : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedPaymentBesideCards_data();
    void fixedPaymentBesideCards();
    void carLoanAnalysedAlone();
    void paydayLoan();
    void promotionEnds_data();
    void promotionEnds();
    void ordersFollowPromotions_data();
    void ordersFollowPromotions();
    void minimumFallsTargetGetsTheDifference();
    void minimumsBeyondTheBudget();
    void changes_data();
    void changes();
    void minimumsOnly_data();
    void minimumsOnly();
    void minimumsOnlyOfSeveralDebts();
};

void TestPlanLife::fixedPaymentBesideCards_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("interest");
    QTest::addColumn<qint64>("paid");
    QTest::addColumn<int>("carPaidOff");
    QTest::addColumn<qint64>("carMonth2");
    QTest::newRow("highest APR: the cards, then the car")
        << Plan({Car, CardA, CardB}, PlanStrategy::HighestApr, 4000) << 37 << 159937LL << 1459937LL << 37 << 30000LL;
    QTest::newRow("the car listed first is still never the target")
        << Plan({Car, CardA, CardB}, PlanStrategy::Custom, 4000) << 37 << 159937LL << 1459937LL << 37 << 30000LL;
    // $1,000 more aimed at the car in February: $1,300 that month, $300 again after.
    QTest::newRow("an extra aimed at the car goes to it")
        << Plan({Car, CardA, CardB}, PlanStrategy::HighestApr, 4000, {Extra({2027, 2}, 100000, "Car")}) << 33 << 141992LL
        << 1441992LL << 33 << 130000LL;
}

void TestPlanLife::fixedPaymentBesideCards()
{
    QFETCH(DebtPlan, plan);
    QFETCH(int, months);
    QFETCH(qint64, interest);
    QFETCH(qint64, paid);
    QFETCH(int, carPaidOff);
    QFETCH(qint64, carMonth2);
    const PlanOutcome outcome = RunPlan(plan);
    const std::size_t a = PlaceOf(plan, outcome, "Card A");
    const std::size_t b = PlaceOf(plan, outcome, "Card B");
    const std::size_t car = PlaceOf(plan, outcome, "Car");
    QVERIFY(outcome.PaysOff);
    QCOMPARE(outcome.Months, months);
    QCOMPARE(outcome.TotalInterestCents, interest);
    QCOMPARE(outcome.TotalPaidCents, paid);
    QCOMPARE(outcome.Debts[a].PayoffMonth, 11);
    QCOMPARE(outcome.Debts[b].PayoffMonth, 25);
    QCOMPARE(outcome.Debts[car].PayoffMonth, carPaidOff);
    // Month 1: interest $20.00, $30.00 and $50.00 (10,000 x 0.005). The car its $300, Card B its
    // $40 minimum, Card A the other $110: $1,020 - $110 = $910.
    QCOMPARE(outcome.Cell(1, car).PaymentCents, 30000LL);
    QCOMPARE(outcome.Cell(1, car).InterestCents, 5000LL);
    QCOMPARE(outcome.Cell(1, car).BalanceCents, 975000LL);
    QCOMPARE(outcome.Cell(1, b).PaymentCents, 4000LL);
    QCOMPARE(outcome.Cell(1, b).BalanceCents, 199000LL);
    QCOMPARE(outcome.Cell(1, a).PaymentCents, 11000LL);
    QCOMPARE(outcome.Cell(1, a).InterestCents, 2000LL);
    QCOMPARE(outcome.Cell(1, a).BalanceCents, 91000LL);
    QCOMPARE(outcome.Cell(2, car).PaymentCents, carMonth2);
    // Card A paid off, Card B gets the $450 less the car's $300; the car never more than $300.
    QCOMPARE(outcome.Cell(12, b).PaymentCents, 15000LL);
    QCOMPARE(outcome.Cell(12, car).PaymentCents, 30000LL);
    for (int month = 3; month < outcome.Months; ++month)
        QCOMPARE(outcome.Cell(month, car).PaymentCents, 30000LL);
}

void TestPlanLife::carLoanAnalysedAlone()
{
    // Alone, paying more on the car is the question the analysis asks: $300 a month takes 37
    // months and $966.79 of interest, $350 takes 31 and $817.55.
    const auto rows = AnalyseDebt(Car, Start);
    QCOMPARE(rows[0].Run.Months, 37);
    QCOMPARE(rows[0].Run.InterestCents, 96679LL);
    QCOMPARE(rows[4].Run.Months, 31);
    QCOMPARE(rows[4].Run.InterestCents, 81755LL);
    QVERIFY(rows[4].SavingKnown);
    QCOMPARE(rows[4].InterestSavedCents, 96679LL - 81755);
}

void TestPlanLife::paydayLoan()
{
    // 390% a year is 32.5% a month. A card at 19.8% ($1,000, $50, minimum $30) beside it.
    const Debt payday = D("Payday", 39000, 50000, 20000);
    const DebtPlan plan = Plan({D("Card", 1980, 100000, 5000, 3000), payday}, PlanStrategy::HighestApr);
    const PlanOutcome outcome = RunPlan(plan);
    QCOMPARE(plan.Debts[outcome.Order[0]].Name, std::string("Payday"));
    // Month 1: $500 x 0.325 = $162.50; the card its $30, the payday loan $220: $662.50 - $220.
    QCOMPARE(outcome.Cell(1, 0).InterestCents, 16250LL);
    QCOMPARE(outcome.Cell(1, 0).PaymentCents, 22000LL);
    QCOMPARE(outcome.Cell(1, 0).BalanceCents, 44250LL);
    // Month 2: $442.50 x 0.325 = $143.8125 -> $143.81; $586.31 - $220 = $366.31.
    QCOMPARE(outcome.Cell(2, 0).InterestCents, 14381LL);
    QCOMPARE(outcome.Cell(2, 0).BalanceCents, 36631LL);
    QCOMPARE(outcome.Debts[0].PayoffMonth, 5);
    QCOMPARE(outcome.Debts[0].InterestCents, 55437LL);
    QCOMPARE(outcome.Months, 9);
    QCOMPARE(outcome.TotalInterestCents, 66943LL);
    // Alone at its $200: six months and $691.01 of interest.
    const SoloRun alone = RunDebtAlone(payday, Start);
    QVERIFY(alone.PaysOff);
    QCOMPARE(alone.Months, 6);
    QCOMPARE(alone.InterestCents, 69101LL);
}

void TestPlanLife::promotionEnds_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<QList<qint64>>("interest");  // months 1 to 5
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("totalInterest");
    // $1,000 at 24% paying $100.
    const Debt store = D("Store", 2400, 100000, 10000);
    // 0% through March; April: $700 x 0.02 = $14.00; May: $614 x 0.02 = $12.28.
    QTest::newRow("0% through March") << WithPromotion(store, 0, {2027, 3}) << QList<qint64>{0, 0, 0, 1400, 1228} << 11
                                      << 6187LL;
    // 4.99% is 0.0041583 a month: $1,000 -> $4.16, $904.16 -> $3.76; then 2% on $808.08.
    QTest::newRow("4.99% through February") << WithPromotion(store, 499, {2027, 2})
                                            << QList<qint64>{416, 376, 1616, 1448, 1277} << 11 << 9008LL;
    QTest::newRow("ended before the start") << WithPromotion(store, 0, {2026, 12})
                                            << QList<qint64>{2000, 1840, 1677, 1510, 1341} << 12 << 12704LL;
    QTest::newRow("no promotion") << store << QList<qint64>{2000, 1840, 1677, 1510, 1341} << 12 << 12704LL;
    QTest::newRow("lasting past the plan") << WithPromotion(store, 0, {2031, 12}) << QList<qint64>{0, 0, 0, 0, 0} << 10
                                           << 0LL;
}

void TestPlanLife::promotionEnds()
{
    QFETCH(Debt, debt);
    QFETCH(QList<qint64>, interest);
    QFETCH(int, months);
    QFETCH(qint64, totalInterest);
    const PlanOutcome outcome = RunPlan(Plan({debt}, PlanStrategy::Custom));
    for (int month = 1; month <= interest.size(); ++month)
        QCOMPARE(outcome.Cell(month, 0).InterestCents, interest[month - 1]);
    QCOMPARE(outcome.Months, months);
    QCOMPARE(outcome.TotalInterestCents, totalInterest);
    const SoloRun alone = RunDebtAlone(debt, Start);
    QCOMPARE(alone.Months, months);
    QCOMPARE(alone.InterestCents, totalInterest);
}

void TestPlanLife::ordersFollowPromotions_data()
{
    QTest::addColumn<Debts>("debts");
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QStringList>("order");
    // A: 30%, $1,000, $100 (12 months alone; 10 at 0% through December); B: 0%, $1,050, $100
    // (11); C: 25% but 29.99% through December, $500, $50 (12).
    const Debt a = D("A", 3000, 100000, 10000);
    const Debt b = D("B", 0, 105000, 10000);
    const Debt c = WithPromotion(D("C", 2500, 50000, 5000), 2999, {2027, 12});
    const Debt promotedA = WithPromotion(a, 0, {2027, 12});
    QTest::newRow("highest APR by the APR after the promotion")
        << Debts{promotedA, b, c} << int(PlanStrategy::HighestApr) << QStringList{"A", "C", "B"};
    QTest::newRow("quick elimination: the promotion makes A quickest")
        << Debts{promotedA, b, c} << int(PlanStrategy::QuickElimination) << QStringList{"A", "B", "C"};
    QTest::newRow("quick elimination without it: A ties C, list order")
        << Debts{a, b, c} << int(PlanStrategy::QuickElimination) << QStringList{"B", "A", "C"};
}

void TestPlanLife::ordersFollowPromotions()
{
    QFETCH(Debts, debts);
    QFETCH(int, strategy);
    QFETCH(QStringList, order);
    QStringList names;
    for (std::size_t i : PlanOrder(debts, static_cast<PlanStrategy>(strategy), Start))
        names << Q(debts[i].Name);
    QCOMPARE(names, order);
    // The same order from the runs alone the results share.
    names.clear();
    for (std::size_t i : PlanOrder(debts, static_cast<PlanStrategy>(strategy), RunBaseline(debts, Start)))
        names << Q(debts[i].Name);
    QCOMPARE(names, order);
}

void TestPlanLife::minimumFallsTargetGetsTheDifference()
{
    // Loan (12%, $600, $100) is the target; Card (24%, $2,000, $70) pays 1% plus interest, at
    // least $25: a $170 budget.
    const DebtPlan plan = Plan({D("Loan", 1200, 60000, 10000),
                                WithMinimum(D("Card", 2400, 200000, 7000), MinimumRule::PercentPlusInterest, 100, 2500)},
                               PlanStrategy::Custom);
    const PlanOutcome outcome = RunPlan(plan);
    // Month 1: Card $40.00 of interest, owes $2,040.00: $20.40 + $40.00 = $60.40; the Loan the
    // other $109.60. Month 2: $1,979.60 x 0.02 = $39.592 -> $39.59, owes $2,019.19: $20.19 +
    // $39.59 = $59.78; the Loan $110.22. Month 3: $39.19 on $1,959.41 -> $20.19 + ... = $59.18.
    const qint64 card[][3] = {{6040, 4000, 197960}, {5978, 3959, 195941}, {5918, 3919, 193942}, {5857, 3879, 191964}};
    const qint64 loan[] = {10960, 11022, 11082, 11143};
    for (int month = 1; month <= 4; ++month) {
        const auto row = static_cast<std::size_t>(month - 1);
        QCOMPARE(outcome.Cell(month, 1).PaymentCents, card[row][0]);
        QCOMPARE(outcome.Cell(month, 1).InterestCents, card[row][1]);
        QCOMPARE(outcome.Cell(month, 1).BalanceCents, card[row][2]);
        QCOMPARE(outcome.Cell(month, 0).PaymentCents, loan[row]);
        QCOMPARE(outcome.Cell(month, 0).PaymentCents + outcome.Cell(month, 1).PaymentCents, 17000LL);
    }
    // Month 6 the Loan's last $66.02; the rest of the $170 goes to the Card.
    QCOMPARE(outcome.Cell(6, 0).PaymentCents, 6602LL);
    QCOMPARE(outcome.Cell(6, 1).PaymentCents, 10398LL);
    QCOMPARE(outcome.Cell(7, 1).PaymentCents, 17000LL);
    QCOMPARE(outcome.Months, 19);
    QCOMPARE(outcome.TotalInterestCents, 50694LL);
}

void TestPlanLife::minimumsBeyondTheBudget()
{
    // T (0%, $100, $10) is the target. X (120%, $1,000, $10) is at 0% in January and pays 1% plus
    // interest; Y (0%, $1,000, $10) pays 1%. January: $10 each. February X is charged $99.00 on
    // $990 and its minimum is $10.89 + $99.00, more than the $30 budget: X gets all of it, in
    // plan order, and Y and the target nothing.
    const DebtPlan plan = Plan({D("T", 0, 10000, 1000),
                                WithMinimum(WithPromotion(D("X", 12000, 100000, 1000), 0, {2027, 1}), MinimumRule::PercentPlusInterest, 100),
                                WithMinimum(D("Y", 0, 100000, 1000), MinimumRule::Percent, 100)},
                               PlanStrategy::Custom);
    const PlanOutcome outcome = RunPlan(plan);
    QCOMPARE(outcome.Cell(1, 0).PaymentCents, 1000LL);
    QCOMPARE(outcome.Cell(1, 1).PaymentCents, 1000LL);
    QCOMPARE(outcome.Cell(1, 2).PaymentCents, 1000LL);
    QCOMPARE(outcome.Cell(2, 1).InterestCents, 9900LL);
    QCOMPARE(outcome.Cell(2, 1).PaymentCents, 3000LL);
    QCOMPARE(outcome.Cell(2, 1).BalanceCents, 105900LL);
    QCOMPARE(outcome.Cell(2, 2).PaymentCents, 0LL);
    QCOMPARE(outcome.Cell(2, 0).PaymentCents, 0LL);
    QVERIFY(!outcome.PaysOff);
}

void TestPlanLife::changes_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<qint64>("pledge");
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<QList<bool>>("applied");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("interest");
    QTest::addColumn<qint64>("paid");
    QTest::addColumn<int>("smallPaidOff");
    // One month checked cell by cell: the month, then Small's and Large's payment and balance.
    QTest::addColumn<QList<qint64>>("cells");
    // The one month with extras and what they paid (0, 0 for none).
    QTest::addColumn<QList<qint64>>("extra");

    // Month 1: Small $3.00 of interest, Large $10.00; Large its $30, Small $70: $233.00, $980.00.
    const QList<qint64> month1{1, 7000, 23300, 3000, 98000};
    QTest::newRow("no changes") << Changes{} << 0LL << false << QList<bool>{} << 14 << 9958LL << 139958LL << 5 << month1
                                << QList<qint64>{0, 0};
    // February: Small owes $235.33 and is paid off; Large gets its $30 and the other $334.67:
    // $989.80 - $364.67 = $625.13.
    QTest::newRow("an extra pays the target off, the rest moves on")
        << Changes{Extra({2027, 2}, 50000)} << 0LL << false << QList<bool>{true} << 9 << 4886LL << 134886LL << 2
        << QList<qint64>{2, 23533, 0, 36467, 62513} << QList<qint64>{2, 50000};
    // February's $2,100 is more than the $1,225.13 owed: the $100 budget is spent first, so the
    // extra paid $1,125.13.
    QTest::newRow("an extra more than the plan needs")
        << Changes{Extra({2027, 2}, 200000)} << 0LL << false << QList<bool>{true} << 2 << 2513LL << 132513LL << 2
        << QList<qint64>{2, 23533, 0, 98980, 0} << QList<qint64>{2, 112513};
    // January: Large its $30 and the $200 aimed at it, Small the budget's other $70.
    QTest::newRow("an extra aimed at a debt that is not the target")
        << Changes{Extra({2027, 1}, 20000, "Large")} << 0LL << false << QList<bool>{true} << 12 << 7349LL << 137349LL
        << 5 << QList<qint64>{1, 7000, 23300, 23000, 78000} << QList<qint64>{1, 20000};
    // Small was paid off in May; in August the $200 joins the $100 for Large.
    const QList<qint64> august{8, 0, 0, 30000, 37914};
    QTest::newRow("an extra aimed at a debt already paid off")
        << Changes{Extra({2027, 8}, 20000, "Small")} << 0LL << false << QList<bool>{true} << 12 << 8850LL << 138850LL
        << 5 << august << QList<qint64>{8, 20000};
    QTest::newRow("an extra aimed at no debt") << Changes{Extra({2027, 8}, 20000)} << 0LL << false << QList<bool>{true}
                                               << 12 << 8850LL << 138850LL << 5 << august << QList<qint64>{8, 20000};
    QTest::newRow("an extra aimed at a debt the plan no longer has")
        << Changes{Extra({2027, 8}, 20000, "Old card")} << 0LL << false << QList<bool>{true} << 12 << 8850LL << 138850LL
        << 5 << august << QList<qint64>{8, 20000};
    // March on, $200 a month: Small owes $165.33 + $1.65 = $166.98 and is paid off; Large gets
    // its $30 and the other $3.02.
    QTest::newRow("a pledge change from March")
        << Changes{Pledge({2027, 3}, 10000)} << 0LL << false << QList<bool>{true} << 8 << 6394LL << 136394LL << 3
        << QList<qint64>{3, 16698, 0, 3302, 93638} << QList<qint64>{0, 0};
    QTest::newRow("two pledge changes in one month: the later counts")
        << Changes{Pledge({2027, 3}, 5000), Pledge({2027, 3}, 10000)} << 0LL << false << QList<bool>{true, true} << 8
        << 6394LL << 136394LL << 3 << QList<qint64>{3, 16698, 0, 3302, 93638} << QList<qint64>{0, 0};
    // $100 in March and April only: May, Large owes $745.74 + $7.46 and is paid the $100 again.
    QTest::newRow("a pledge back to nothing from May")
        << Changes{Pledge({2027, 3}, 10000), Pledge({2027, 5}, 0)} << 0LL << false << QList<bool>{true, true} << 12
        << 7896LL << 137896LL << 3 << QList<qint64>{5, 0, 0, 10000, 65320} << QList<qint64>{0, 0};
    // Deferred: nothing pledged in January, $20 in February, $100 from March.
    QTest::newRow("deferred, then a pledge change")
        << Changes{Pledge({2027, 3}, 10000)} << 2000LL << true << QList<bool>{true} << 8 << 6271LL << 136271LL << 3
        << QList<qint64>{2, 9000, 14533, 3000, 95980} << QList<qint64>{0, 0};
    // The plan ends in February 2028 (month 14).
    QTest::newRow("changes before the start and after the end")
        << Changes{Extra({2026, 12}, 50000), Pledge({2026, 11}, 10000), Extra({2028, 3}, 50000), Pledge({2029, 1}, 10000)}
        << 0LL << false << QList<bool>{false, false, false, false} << 14 << 9958LL << 139958LL << 5 << month1
        << QList<qint64>{0, 0};
    QTest::newRow("a pledge change in the start month") << Changes{Pledge({2027, 1}, 10000)} << 0LL << false
                                                        << QList<bool>{false} << 14 << 9958LL << 139958LL << 5 << month1
                                                        << QList<qint64>{0, 0};
    // February 2028 owes $99.58, less than the month's own $100: the extra pays nothing.
    QTest::newRow("an extra in the last month") << Changes{Extra({2028, 2}, 50000)} << 0LL << false << QList<bool>{true}
                                                << 14 << 9958LL << 139958LL << 5 << QList<qint64>{14, 0, 0, 9958, 0}
                                                << QList<qint64>{14, 0};
}

void TestPlanLife::changes()
{
    QFETCH(Changes, changes);
    QFETCH(qint64, pledge);
    QFETCH(bool, deferred);
    QFETCH(QList<bool>, applied);
    QFETCH(int, months);
    QFETCH(qint64, interest);
    QFETCH(qint64, paid);
    QFETCH(int, smallPaidOff);
    QFETCH(QList<qint64>, cells);
    QFETCH(QList<qint64>, extra);
    const DebtPlan plan = Plan(TwoCards, PlanStrategy::Custom, pledge, changes, deferred);
    const PlanOutcome outcome = RunPlan(plan);
    QVERIFY(outcome.PaysOff);
    QCOMPARE(outcome.Months, months);
    QCOMPARE(outcome.TotalInterestCents, interest);
    QCOMPARE(outcome.TotalPaidCents, paid);
    QCOMPARE(outcome.Debts[0].PayoffMonth, smallPaidOff);
    const int month = int(cells[0]);
    QCOMPARE(outcome.Cell(month, 0).PaymentCents, cells[1]);
    QCOMPARE(outcome.Cell(month, 0).BalanceCents, cells[2]);
    QCOMPARE(outcome.Cell(month, 1).PaymentCents, cells[3]);
    QCOMPARE(outcome.Cell(month, 1).BalanceCents, cells[4]);
    QCOMPARE(outcome.ExtraByMonth.size(), std::size_t(outcome.ScheduleMonths));
    for (int m = 1; m <= outcome.ScheduleMonths; ++m)
        QCOMPARE(outcome.ExtraByMonth[std::size_t(m - 1)], m == extra[0] ? extra[1] : 0);
    const std::vector<bool> flags = ChangesApplied(plan, outcome);
    QCOMPARE(QList<bool>(flags.begin(), flags.end()), applied);
    // Every strategy compared runs with the same changes: Custom's row is this plan.
    const auto compared = CompareStrategies(plan);
    QCOMPARE(compared[2].Strategy, PlanStrategy::Custom);
    QCOMPARE(compared[2].Months, months);
    QCOMPARE(compared[2].TotalInterestCents, interest);
}

void TestPlanLife::minimumsOnly_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<bool>("paysOff");
    QTest::addColumn<int>("months");
    QTest::addColumn<qint64>("interest");
    // 24%, $1,000, $50 a month in the plan.
    const Debt card = D("Card", 2400, 100000, 5000);
    // 2% of interest a month against 1% of the balance: it grows every month.
    QTest::newRow("1% of the balance is less than the interest")
        << WithMinimum(card, MinimumRule::Percent, 100) << false << 0 << 0LL;
    QTest::newRow("3%, at least $25") << WithMinimum(card, MinimumRule::Percent, 300, 2500) << true << 73 << 86676LL;
    QTest::newRow("3%, at least $25, 0% for six months")
        << WithPromotion(WithMinimum(card, MinimumRule::Percent, 300, 2500), 0, {2027, 6}) << true << 62 << 55153LL;
    QTest::newRow("a fixed $30 minimum") << D("Card", 1980, 100000, 5000, 3000) << true << 49 << 46384LL;
    QTest::newRow("the payday loan's $200") << D("Payday", 39000, 50000, 20000) << true << 6 << 69101LL;
    // A fixed payment is its own minimum: 37 months at $300, the last $166.79.
    QTest::newRow("a car loan pays its payment") << Car << true << 37 << 96679LL;
}

void TestPlanLife::minimumsOnly()
{
    QFETCH(Debt, debt);
    QFETCH(bool, paysOff);
    QFETCH(int, months);
    QFETCH(qint64, interest);
    const Baseline minimums = RunMinimumsOnly(std::vector<Debt>{debt}, Start);
    QCOMPARE(minimums.Debts.size(), std::size_t(1));
    QCOMPARE(minimums.PaysOff, paysOff);
    QCOMPARE(minimums.Debts[0].PaysOff, paysOff);
    QCOMPARE(minimums.Months, months);
    QCOMPARE(minimums.TotalInterestCents, interest);
    if (paysOff)
        QCOMPARE(minimums.TotalPaidCents, debt.BalanceCents + interest);
}

void TestPlanLife::minimumsOnlyOfSeveralDebts()
{
    // The longest debt's months and the sum of the interest; one that never pays off makes the
    // whole never.
    const Debt fixed30 = D("Card", 1980, 100000, 5000, 3000);
    const Baseline both = RunMinimumsOnly(std::vector<Debt>{fixed30, Car}, Start);
    QVERIFY(both.PaysOff);
    QCOMPARE(both.Months, 49);
    QCOMPARE(both.TotalInterestCents, 46384LL + 96679);
    const Debt falling = WithMinimum(D("Falling", 2400, 100000, 5000), MinimumRule::Percent, 100);
    const Baseline never = RunMinimumsOnly(std::vector<Debt>{fixed30, falling}, Start);
    QVERIFY(!never.PaysOff);
    QCOMPARE(never.Months, 0);
    QVERIFY(never.Debts[0].PaysOff);
    QVERIFY(!never.Debts[1].PaysOff);
    // The plan pays it off all the same: the $50 it pays is more than its interest.
    QVERIFY(RunPlan(Plan({falling}, PlanStrategy::Custom)).PaysOff);
}

QTEST_APPLESS_MAIN(TestPlanLife)
#include "tst_planlife.moc"
