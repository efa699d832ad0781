// A debt or a plan that never pays off: the first month's interest worked out by hand, the
// warning a payment below it gets, the debts of a plan whose payments fall short, and the
// smallest whole-dollar pledge that pays a plan off (found by a separate re-working of the plan
// rule for each pledge from $0 up, on doubles as the payoff run works).
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/NeverPaysOff.h"
#include "engine/Planner.h"

#include <QTest>

#include <vector>

using namespace quenlow;
using namespace quenlow::test;

Q_DECLARE_METATYPE(quenlow::Debt)
Q_DECLARE_METATYPE(quenlow::DebtPlan)

namespace {

DebtPlan Plan(std::vector<Debt> debts, std::int64_t pledge = 0, bool deferred = false)
{
    return {std::move(debts), PlanStrategy::Custom, pledge, deferred, {2027, 1}};
}

const Debt Hopeless = HopelessDebt();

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

// $9,996.48 at 12.5%: 9,996.48 x 0.125 / 12 = 1,249.56 / 12 = $104.13 exactly. (The payoff run
// takes the monthly rate to five decimals of a percent, 1.04167%: 9,996.48 x 0.0104167 =
// 104.1303..., $104.13 all the same.)
const Debt Loan = D("Loan", 1250, 999648, 5000);

}  // namespace

class TestNeverPaysOff : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstMonthInterest_data();
    void firstMonthInterest();
    void firstMonthMinimum_data();
    void firstMonthMinimum();
    void paymentWarning_data();
    void paymentWarning();
    void shortfallsInListOrder();
    void smallestPledge_data();
    void smallestPledge();
    void nothingWouldPayItOff();
    void pledgeChangesTakeTheExtraToo();
    void noPledgeHelpsAFixedPayment();
};

void TestNeverPaysOff::firstMonthInterest_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<qint64>("cents");
    // 10,000 x 0.125 / 12 = 104.1666... -> $104.17.
    QTest::newRow("$10,000.00 at 12.5%") << D("A", 1250, 1000000, 5000) << qint64(10417);
    QTest::newRow("$9,996.48 at 12.5%") << Loan << qint64(10413);
    // 1,000 x 0.24 / 12 = 20.
    QTest::newRow("$1,000.00 at 24%") << Hopeless << qint64(2000);
    // 1,543.68 x 0.198 / 12 = 1,543.68 x 0.0165 = 25.47072 -> $25.47.
    QTest::newRow("Card 1 of the lessons") << D("Card 1", 1980, 154368, 3200) << qint64(2547);
    QTest::newRow("0%") << D("Sofa", 0, 25000, 10000) << qint64(0);
    // 100% / 12 is 8.33333...% a month, which the payoff run takes to five decimals first:
    // 10,000,000 x 0.0833333 = 833,333.00 (not 833,333.33).
    QTest::newRow("the largest balance at 100%") << D("Huge", 10000, 1000000000, 100) << qint64(83333300);
    // The first month's rate is the promotion's while it lasts: 4.99% is 0.0041583 a month,
    // 10,000 x 0.0041583 = 41.583 -> $41.58.
    QTest::newRow("0% through the start month") << WithPromotion(D("A", 1250, 1000000, 5000), 0, {2027, 1}) << qint64(0);
    QTest::newRow("4.99% through March") << WithPromotion(D("A", 1250, 1000000, 5000), 499, {2027, 3}) << qint64(4158);
    QTest::newRow("a promotion that ended before the start")
        << WithPromotion(D("A", 1250, 1000000, 5000), 0, {2026, 12}) << qint64(10417);
}

void TestNeverPaysOff::firstMonthMinimum_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<qint64>("cents");
    // $1,000 at 24%: $20.00 of interest, $1,020.00 owed after it.
    const Debt card = D("Card", 2400, 100000, 5000, 3000);
    QTest::newRow("fixed") << card << qint64(3000);
    QTest::newRow("2% of $1,020.00") << WithMinimum(card, MinimumRule::Percent, 200) << qint64(2040);
    QTest::newRow("2%, at least $25") << WithMinimum(card, MinimumRule::Percent, 200, 2500) << qint64(2500);
    QTest::newRow("1% plus the $20.00 of interest") << WithMinimum(card, MinimumRule::PercentPlusInterest, 100, 2500)
                                                     << qint64(1020 + 2000);
    QTest::newRow("1% plus no interest at 0% for now")
        << WithPromotion(WithMinimum(card, MinimumRule::PercentPlusInterest, 100), 0, {2027, 6}) << qint64(1000);
    // $10.00 owed: at least $25 is still never more than what is owed.
    QTest::newRow("never more than owed") << WithMinimum(D("Small", 0, 1000, 1000), MinimumRule::Percent, 200, 2500)
                                          << qint64(1000);
}

void TestNeverPaysOff::firstMonthMinimum()
{
    QFETCH(Debt, debt);
    QFETCH(qint64, cents);
    QCOMPARE(qint64(FirstMonthMinimumCents(debt, {2027, 1})), cents);
}

void TestNeverPaysOff::firstMonthInterest()
{
    QFETCH(Debt, debt);
    QFETCH(qint64, cents);
    QCOMPARE(qint64(FirstMonthInterestCents(debt, {2027, 1})), cents);
}

void TestNeverPaysOff::paymentWarning_data()
{
    QTest::addColumn<Debt>("debt");
    QTest::addColumn<QString>("warning");
    QTest::newRow("$50.00 against $104.13")
        << Loan << "$50.00 a month is less than this debt's first month's interest of $104.13; it will never be paid off on its own";
    QTest::newRow("$104.00 against $104.17")
        << D("A", 1250, 1000000, 10400)
        << "$104.00 a month is less than this debt's first month's interest of $104.17; it will never be paid off on its own";
    // Paying the interest exactly leaves the balance where it was, month after month.
    QTest::newRow("exactly the interest")
        << D("Loan", 1250, 999648, 10413)
        << "$104.13 a month only just pays this debt's first month's interest of $104.13; it will never be paid off on its own";
    QTest::newRow("a cent more") << D("Loan", 1250, 999648, 10414) << "";
    QTest::newRow("0%, any payment") << D("Sofa", 0, 25000, 1) << "";
    QTest::newRow("0% for the first months") << WithPromotion(Loan, 0, {2027, 6}) << "";
    QTest::newRow("a fixed payment below its interest")
        << [] { Debt car = D("Loan", 1250, 999648, 5000); car.FixedPayment = true; return car; }()
        << "$50.00 a month is less than this debt's first month's interest of $104.13; it will never be paid off on its own";
}

void TestNeverPaysOff::paymentWarning()
{
    QFETCH(Debt, debt);
    QFETCH(QString, warning);
    QCOMPARE(Q(PaymentWarning(debt, {2027, 1})), warning);
    QCOMPARE(PaymentFallsShort(debt, {2027, 1}), !warning.isEmpty());
}

void TestNeverPaysOff::shortfallsInListOrder()
{
    // Stuck pays exactly its $10.00 of interest (12% on $1,000), Fine covers its own.
    const std::vector<Debt> debts{D("Stuck", 1200, 100000, 1000), D("Fine", 1200, 100000, 5000), Hopeless};
    QCOMPARE(PaymentShortfalls(debts, {2027, 1}), (std::vector<PaymentShortfall>{{0, 1000, 1000}, {2, 1000, 2000}}));
    QVERIFY(PaymentShortfalls(std::vector<Debt>{D("Fine", 1200, 100000, 5000)}, {2027, 1}).empty());
}

void TestNeverPaysOff::smallestPledge_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<qint64>("extraCents");
    QTest::addColumn<int>("months");
    // $21.00 a month beats the $20.00 of interest by a dollar: 154 months; $20.00 never would.
    QTest::newRow("one debt short of its interest") << Plan({Hopeless}) << qint64(1100) << 154;
    QTest::newRow("a pledge already there counts") << Plan({Hopeless}, 500) << qint64(600) << 154;
    QTest::newRow("deferred: the first month without it") << Plan({Hopeless}, 0, true) << qint64(1100) << 166;
    // Small is paid off in month 20 and its $5 joins Hopeless's $10: still short. $7 more pays
    // Small off sooner and then $22 a month beats Hopeless's interest, in 245 months.
    QTest::newRow("a debt that pays off beside it") << Plan({D("Small", 0, 10000, 500), Hopeless}) << qint64(700) << 245;
    // $10,000.01 against $10,000.00 of interest would take 1,388 months: past the plan's 100
    // years, though the payment does cover the interest. A dollar more: 925 months.
    QTest::newRow("covered, but too slowly") << Plan({D("Slow", 1200, 100000000, 1000001)}) << qint64(100) << 925;
}

void TestNeverPaysOff::smallestPledge()
{
    QFETCH(DebtPlan, plan);
    QFETCH(qint64, extraCents);
    QFETCH(int, months);
    QVERIFY(!RunPlan(plan, KeepSchedule::No).PaysOff);
    const PledgeSuggestion suggestion = SuggestPledge(plan);
    QVERIFY(suggestion.Found);
    QCOMPARE(qint64(suggestion.ExtraCents), extraCents);
    QCOMPARE(qint64(suggestion.PledgeCents), plan.PledgeCents + extraCents);
    QCOMPARE(suggestion.Months, months);
    // The smallest: a dollar less still never pays off.
    DebtPlan less = plan;
    less.PledgeCents = suggestion.PledgeCents - 100;
    QVERIFY(!RunPlan(less, KeepSchedule::No).PaysOff);
}

void TestNeverPaysOff::nothingWouldPayItOff()
{
    // A hundred of the largest debts at 100% paying a cent: $833,333.00 of interest each a
    // month, far more than the largest pledge of $10,000,000.00 could ever meet.
    std::vector<Debt> debts;
    for (int i = 0; i < 100; ++i)
        debts.push_back(D("H" + std::to_string(i), 10000, 1000000000, 1));
    DebtPlan plan = Plan(debts);
    plan.Strategy = PlanStrategy::HighestApr;
    QVERIFY(!SuggestPledge(plan).Found);
    QCOMPARE(PaymentShortfalls(plan.Debts, plan.Start).size(), std::size_t(100));
}

void TestNeverPaysOff::pledgeChangesTakeTheExtraToo()
{
    // Nothing pledged, then $5 from July: Hopeless's $15 never meets its $20 of interest. $6 more
    // in every month: $16 to June, $21 from July, paid off in month 196; $5 more leaves July on
    // at exactly the $20 of interest on a balance that has grown.
    DebtPlan plan = Plan({Hopeless});
    plan.Changes = {{{2027, 7}, ChangeKind::Pledge, 500, {}}};
    const PledgeSuggestion suggestion = SuggestPledge(plan);
    QVERIFY(suggestion.Found);
    QCOMPARE(qint64(suggestion.ExtraCents), qint64(600));
    QCOMPARE(qint64(suggestion.PledgeCents), qint64(600));
    QCOMPARE(suggestion.Months, 196);
    DebtPlan less = plan;
    less.PledgeCents = 500;
    less.Changes[0].AmountCents = 1000;
    QVERIFY(!RunPlan(less, KeepSchedule::No).PaysOff);
}

void TestNeverPaysOff::noPledgeHelpsAFixedPayment()
{
    // A balloon loan's fixed $50 against $100.00 of interest (12% on $10,000): the pledge never
    // goes to it, so no pledge pays the plan off.
    Debt balloon = D("Balloon", 1200, 1000000, 5000);
    balloon.FixedPayment = true;
    const DebtPlan plan = Plan({D("Card", 1200, 10000, 5000), balloon});
    QVERIFY(!RunPlan(plan, KeepSchedule::No).PaysOff);
    QVERIFY(!SuggestPledge(plan).Found);
    QCOMPARE(PaymentShortfalls(plan.Debts, plan.Start), (std::vector<PaymentShortfall>{{1, 5000, 10000}}));
}

QTEST_APPLESS_MAIN(TestNeverPaysOff)
#include "tst_neverpaysoff.moc"
