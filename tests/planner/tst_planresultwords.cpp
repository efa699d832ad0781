// The words a plan's results are told in, against figures worked out apart from the code (the
// lesson's $25 snowball on the five example cards, and a separate re-working of the plan rule for
// the never-paying plans and the pledge that rescues them): months and years with their singular
// and plural, the debt-free line, totals and savings, and a plan that never pays off: the
// payments that fall short and the smallest whole-dollar pledge that pays it off.

#include "engine/ExampleDebts.h"
#include "planner/results/PlanResults.h"
#include "planner/results/PlanWords.h"
#include "support/PlanDebts.h"

#include <QTest>

using namespace quenlow;
using namespace quenlow::test;

// Checks the planner's wording functions against literal expected strings. DurationText and
// DebtFreeLine turn month counts into text. SavingLine and MinimumsOnlyLine compare a PlanOutcome
// with a Baseline. ChangeLine, PromoEndWords and ShortfallLine word single changes, promotions and
// shortfalls. Other cases run WorkOutResults on a whole plan and read HeadlineOf its results,
// whose DebtFree, Totals and Saving lines carry different sentences once the plan never pays off.
// The metatype declaration lets DebtPlan values travel through the data tables of those cases.
Q_DECLARE_METATYPE(quenlow::DebtPlan)

namespace {

DebtPlan Plan(std::vector<Debt> debts, PlanStrategy strategy = PlanStrategy::Custom, std::int64_t pledge = 0,
              bool deferred = false)
{
    return {std::move(debts), strategy, pledge, deferred, {2027, 1}};
}

// Going by the expected lines below, this debt pays $10.00 a month against $20.00 of interest, so
// on its own it never pays off.
const Debt Hopeless = HopelessDebt();

}  // namespace

class TestPlanResultWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void durations_data();
    void durations();
    void debtFreeLines_data();
    void debtFreeLines();
    void headlineOfTheLessonPlan();
    void savingWords_data();
    void savingWords();
    void minimumsOnlyWords_data();
    void minimumsOnlyWords();
    void changeLines_data();
    void changeLines();
    void promotionEnds();
    void neverPaysOff_data();
    void neverPaysOff();
    void shortfallsNamed_data();
    void shortfallsNamed();
    void nothingWouldPayItOff();
};

void TestPlanResultWords::durations_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("text");
    // Months split into whole years and a remainder, and a part that is zero is dropped. The
    // exception is a total of zero, which still reads "0 months". For example, 57 is 4 × 12 + 9,
    // so it reads 4 years 9 months.
    QTest::newRow("none") << 0 << "0 months";
    QTest::newRow("one month") << 1 << "1 month";
    QTest::newRow("months") << 2 << "2 months";
    QTest::newRow("under a year has no years part") << 11 << "11 months";
    QTest::newRow("one year has no months part") << 12 << "1 year";
    QTest::newRow("one of each") << 13 << "1 year 1 month";
    QTest::newRow("one year, months") << 14 << "1 year 2 months";
    QTest::newRow("whole years") << 24 << "2 years";
    QTest::newRow("years, one month") << 25 << "2 years 1 month";
    QTest::newRow("the lesson's $25 plan") << 57 << "4 years 9 months";
    QTest::newRow("the longest plan") << 1200 << "100 years";
}

void TestPlanResultWords::durations()
{
    QFETCH(int, months);
    QFETCH(QString, text);
    QCOMPARE(DurationText(months), text);
}

void TestPlanResultWords::debtFreeLines_data()
{
    QTest::addColumn<int>("startYear");
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("line");
    // The start month counts as month 1, so the debt-free month is the start plus the months less
    // one. January 2027 plus 56 months is September 2031. November 2027 over 3 months runs
    // November, December and January 2028.
    QTest::newRow("the lesson's $25 plan") << 2027 << 1 << 57 << "Debt free in September 2031, in 4 years 9 months";
    QTest::newRow("paid off in its first month") << 2027 << 1 << 1 << "Debt free in January 2027, in 1 month";
    QTest::newRow("into the next year") << 2027 << 11 << 3 << "Debt free in January 2028, in 3 months";
    QTest::newRow("a year to the month") << 2027 << 1 << 12 << "Debt free in December 2027, in 1 year";
    QTest::newRow("one year one month") << 2026 << 12 << 13 << "Debt free in December 2027, in 1 year 1 month";
    QTest::newRow("a hundred years") << 2027 << 6 << 1200 << "Debt free in May 2127, in 100 years";
}

void TestPlanResultWords::debtFreeLines()
{
    QFETCH(int, startYear);
    QFETCH(int, startMonth);
    QFETCH(int, months);
    QFETCH(QString, line);
    QCOMPARE(DebtFreeLine({startYear, startMonth}, months), line);
}

void TestPlanResultWords::headlineOfTheLessonPlan()
{
    // Chapter 8's $25 snowball: 57 months, $3,294.04 of interest, $10,320.67 paid. Each card on
    // its own takes up to 101 months (Card 4) and $4,864.86 of interest.
    const auto results = WorkOutResults(Plan(ExampleCardDebts(), PlanStrategy::HighestApr, 2500));
    // The saving is the baseline less the plan: $4,864.86 − $3,294.04 = $1,570.82 of interest, and
    // 101 − 57 = 44 months, which is worded as 3 years 8 months.
    const PlanHeadline headline = HeadlineOf(*results);
    QCOMPARE(headline.DebtFree, "Debt free in September 2031, in 4 years 9 months");
    QCOMPARE(headline.Totals, "Total interest $3,294.04, total paid $10,320.67");
    QCOMPARE(headline.Saving, "Against paying each debt on its own: $1,570.82 less interest, debt free 3 years 8 months sooner.");
    // The cards' payments are their minimums, so paying only those is the baseline again: the
    // last card paid off in month 101, May 2035.
    QCOMPARE(headline.MinimumsOnly,
             "Paying only the minimums: debt free in May 2035, $4,864.86 interest; this plan saves $1,570.82 and 3 years 8 months");
    // A plan that pays off has no shortfalls to name and no suggested pledge.
    QVERIFY(results->Shortfalls.empty());
    QVERIFY(!results->Suggestion.Found);
}

void TestPlanResultWords::savingWords_data()
{
    QTest::addColumn<qint64>("planInterest");
    QTest::addColumn<int>("planMonths");
    QTest::addColumn<bool>("alonePaysOff");
    QTest::addColumn<QString>("line");
    // Against a baseline of $500.00 of interest over 30 months.
    QTest::newRow("saves both") << 40000LL << 18 << true
                                << "Against paying each debt on its own: $100.00 less interest, debt free 1 year sooner.";
    // Both differences can shrink to their smallest unit: 49,999 cents is one cent under 50,000,
    // and 29 months is one under 30.
    QTest::newRow("one month sooner") << 49999LL << 29 << true
                                      << "Against paying each debt on its own: $0.01 less interest, debt free 1 month sooner.";
    // When the plan costs more, the words flip to "more" and "later": 51,234 − 50,000 cents is
    // $12.34, and 43 − 30 months is 1 year 1 month.
    QTest::newRow("costs more, takes longer")
        << 51234LL << 43 << true << "Against paying each debt on its own: $12.34 more interest, debt free 1 year 1 month later.";
    // Equal interest and equal months give no amounts at all, only "the same".
    QTest::newRow("the same") << 50000LL << 30 << true
                              << "Against paying each debt on its own: the same interest, debt free in the same month.";
    // A baseline that never pays off gets a sentence of its own, with no amounts compared.
    QTest::newRow("alone they never pay off")
        << 40000LL << 18 << false << "Paid each on its own at its own payment, the debts would never all be paid off.";
}

void TestPlanResultWords::savingWords()
{
    QFETCH(qint64, planInterest);
    QFETCH(int, planMonths);
    QFETCH(bool, alonePaysOff);
    QFETCH(QString, line);
    PlanOutcome plan;
    plan.PaysOff = true;
    plan.Months = planMonths;
    plan.TotalInterestCents = planInterest;
    Baseline alone;
    alone.PaysOff = alonePaysOff;
    // The baseline's figures are set only when it pays off, matching the $500.00 over 30 months
    // the rows are written against.
    alone.Months = alonePaysOff ? 30 : 0;
    alone.TotalInterestCents = alonePaysOff ? 50000 : 0;
    QCOMPARE(SavingLine(plan, alone), line);
    // A plan that never pays off saves nothing to speak of.
    plan = PlanOutcome{};
    QCOMPARE(SavingLine(plan, alone), QString());
}

void TestPlanResultWords::minimumsOnlyWords_data()
{
    QTest::addColumn<bool>("planPaysOff");
    QTest::addColumn<qint64>("planInterest");
    QTest::addColumn<int>("planMonths");
    QTest::addColumn<bool>("minimumsPayOff");
    QTest::addColumn<QString>("line");
    // Paying only the minimums from January 2027: month 171 is March 2041 (14 years 2 months
    // after January 2027 is month 171), with $14,210.55 of interest. A plan of 59 months and
    // $4,334.43 saves 112 months (9 years 4 months) and $9,876.12.
    const QString minimums = "Paying only the minimums: debt free in March 2041, $14,210.55 interest";
    QTest::newRow("pays off sooner and cheaper")
        << true << 433443LL << 59 << true << minimums + "; this plan saves $9,876.12 and 9 years 4 months";
    // Equal interest and equal months give "saves nothing" rather than two zero amounts.
    QTest::newRow("saves nothing") << true << 1421055LL << 171 << true << minimums + "; this plan saves nothing";
    // With the months equal, only the one cent of interest is named.
    QTest::newRow("saves interest only, in the same month")
        << true << 1421054LL << 171 << true << minimums + "; this plan saves $0.01";
    // A saving in interest paired with a longer plan is joined by "but", here 172 − 171 = 1 month.
    QTest::newRow("saves interest but takes longer")
        << true << 1421054LL << 172 << true << minimums + "; this plan saves $0.01 but takes 1 month longer";
    // Costing more switches to "costs": 1,421,155 − 1,421,055 = 100 cents, which is $1.00, and 183
    // − 171 = 12 months, which is 1 year.
    QTest::newRow("costs more and takes longer")
        << true << 1421155LL << 183 << true << minimums + "; this plan costs $1.00 more interest and takes 1 year longer";
    // With no minimums figure to subtract from, the plan's own 59 months are given instead, as 4
    // years 11 months.
    QTest::newRow("the minimums never pay off")
        << true << 433443LL << 59 << false << "Paying only the minimums: never paid off; this plan pays it all off in 4 years 11 months";
    // When the plan itself never pays off, only the minimums' part of the line is kept, with no
    // comparison clause.
    QTest::newRow("the plan never pays off") << false << 0LL << 0 << true << minimums;
    QTest::newRow("neither pays off") << false << 0LL << 0 << false << "Paying only the minimums: never paid off";
}

void TestPlanResultWords::minimumsOnlyWords()
{
    QFETCH(bool, planPaysOff);
    QFETCH(qint64, planInterest);
    QFETCH(int, planMonths);
    QFETCH(bool, minimumsPayOff);
    QFETCH(QString, line);
    PlanOutcome plan;
    plan.PaysOff = planPaysOff;
    plan.Months = planMonths;
    plan.TotalInterestCents = planInterest;
    Baseline minimums;
    minimums.PaysOff = minimumsPayOff;
    minimums.Months = minimumsPayOff ? 171 : 0;
    minimums.TotalInterestCents = minimumsPayOff ? 1421055 : 0;
    QCOMPARE(MinimumsOnlyLine({2027, 1}, plan, minimums), line);
}

void TestPlanResultWords::changeLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("debt");
    QTest::addColumn<QString>("line");
    // The enum goes through the data table as an int and is cast back when the change is built, so
    // the column stays a plain int type.
    const int extra = int(ChangeKind::Extra), pledge = int(ChangeKind::Pledge);
    // Amounts are in cents. 120,000 is written as $1,200, dropping cents that are all zero, while
    // 25,050 keeps them as $250.50.
    QTest::newRow("an extra to a debt, whole dollars") << extra << 120000LL << "Visa" << "April 2027: $1,200 extra to Visa";
    QTest::newRow("an extra with cents, to no debt") << extra << 25050LL << "" << "April 2027: $250.50 extra";
    // A named debt that is not in the plan is dropped from the line, the same as naming no debt.
    QTest::newRow("an extra to a debt no longer there") << extra << 10000LL << "Old card" << "April 2027: $100 extra";
    QTest::newRow("a new pledge") << pledge << 5000LL << "" << "April 2027: pledge money becomes $50 a month";
    // A zero pledge is still worded as the amount the pledge becomes.
    QTest::newRow("the pledge stopped") << pledge << 0LL << "" << "April 2027: pledge money becomes $0 a month";
}

void TestPlanResultWords::changeLines()
{
    QFETCH(int, kind);
    QFETCH(qint64, amount);
    QFETCH(QString, debt);
    QFETCH(QString, line);
    // Only this plan's debt names matter here, and "Old card" is not among them.
    const DebtPlan plan = Plan({D("Visa", 1980, 100000, 5000), D("Store card", 1290, 60000, 3000)});
    // Every row's change is dated April 2027, which is why each expected line opens with that
    // month.
    const PlanChange change{{2027, 4}, ChangeKind(kind), amount, debt.toStdString()};
    QCOMPARE(ChangeLine(change, plan), line);
}

void TestPlanResultWords::promotionEnds()
{
    Debt visa = D("Visa", 1980, 100000, 5000);
    visa.PromoUntil = YearMonth{2027, 4};
    // Before PromoAprHundredths is set, the words give 0%. The rate is in hundredths of a percent,
    // so 299 reads 2.99%.
    QCOMPARE(PromoEndWords(visa), "Visa's 0% ends");
    visa.PromoAprHundredths = 299;
    QCOMPARE(PromoEndWords(visa), "Visa's 2.99% ends");
}

void TestPlanResultWords::neverPaysOff_data()
{
    // The plans and pledges of tests/engine/tst_neverpaysoff, told in words.
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<QString>("shortfall");
    QTest::addColumn<QString>("suggestion");
    // Every row except the last has the single Hopeless shortfall, so that line is shared.
    const QString hopelessShort = "Monthly payment that does not cover its interest: Hopeless, $10.00 a month against $20.00 of interest.";
    // The suggested total is the smallest whole-dollar monthly amount that pays off: $21.00, one
    // dollar above Hopeless's $20.00 of interest. "More than now" subtracts the $10.00 already
    // being paid.
    QTest::newRow("one debt short of its interest")
        << Plan({Hopeless}) << hopelessShort
        << "Paying $21.00 a month in all, $11.00 more than now, would pay it off: debt free in October 2039, in 12 years 10 months.";
    // The existing $5.00 pledge makes the current total $15.00, so the same $21.00 total is now
    // $6.00 more.
    QTest::newRow("a pledge already there counts")
        << Plan({Hopeless}, PlanStrategy::Custom, 500) << hopelessShort
        << "Paying $21.00 a month in all, $6.00 more than now, would pay it off: debt free in October 2039, in 12 years 10 months.";
    // Deferring lands the same $21.00 payoff a year later, in October 2040 rather than October
    // 2039.
    QTest::newRow("deferred: the first month without it")
        << Plan({Hopeless}, PlanStrategy::Custom, 0, true) << hopelessShort
        << "Paying $21.00 a month in all, $11.00 more than now, would pay it off: debt free in October 2040, in 13 years 10 months.";
    // The small debt's payment counts toward the current total, $22.00 − $7.00 = $15.00. The total
    // that pays off both debts is $22.00.
    QTest::newRow("a debt that pays off beside it")
        << Plan({D("Small", 0, 10000, 500), Hopeless}) << hopelessShort
        << "Paying $22.00 a month in all, $7.00 more than now, would pay it off: debt free in May 2047, in 20 years 5 months.";
    // Here the payment covers the debt's own interest, so there is no shortfall to name. The
    // Totals line falls back to the budget sentence, and the suggestion adds a single dollar.
    QTest::newRow("covered, but too slowly")
        << Plan({D("Slow", 1200, 100000000, 1000001)})
        << "The monthly budget of $10,000.01 does not keep up with the interest."
        << "Paying $10,001.01 a month in all, $1.00 more than now, would pay it off: debt free in January 2104, in 77 years 1 month.";
}

void TestPlanResultWords::neverPaysOff()
{
    QFETCH(DebtPlan, plan);
    QFETCH(QString, shortfall);
    QFETCH(QString, suggestion);
    // These plans are worked out in full, so the suggestion compared below is the one
    // WorkOutResults found itself.
    const auto results = WorkOutResults(plan);
    QVERIFY(!results->Outcome.PaysOff);
    const PlanHeadline headline = HeadlineOf(*results);
    // A plan that never pays off reuses the headline's three lines: DebtFree says so, Totals names
    // the shortfall, and Saving carries the suggested total instead of a saving.
    QCOMPARE(headline.DebtFree, "This plan never pays off: the payments do not keep up with the interest.");
    QCOMPARE(headline.Totals, shortfall);
    QCOMPARE(headline.Saving, suggestion);
}

void TestPlanResultWords::shortfallsNamed_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<QString>("line");
    // Paying exactly the interest ($10.00 on $1,000 at 12%) never lowers the balance either.
    QTest::newRow("two, in list order, the one that covers left out")
        << Plan({D("Stuck", 1200, 100000, 1000), D("Fine", 1200, 100000, 5000), Hopeless})
        << "Monthly payments that do not cover their interest: Stuck, $10.00 a month against $10.00 of interest; "
           "Hopeless, $10.00 a month against $20.00 of interest.";
    std::vector<Debt> seven;
    // By the expected line, Card i's interest is $20.00 × i against its $10.00 payment. All seven
    // therefore fall short, and the line names the first five and counts the remaining two.
    for (int i = 1; i <= 7; ++i)
        seven.push_back(D("Card " + std::to_string(i), 2400, 100000 * i, 1000));
    QTest::newRow("five named, the rest counted")
        << Plan(seven)
        << "Monthly payments that do not cover their interest: Card 1, $10.00 a month against $20.00 of interest; "
           "Card 2, $10.00 a month against $40.00 of interest; Card 3, $10.00 a month against $60.00 of interest; "
           "Card 4, $10.00 a month against $80.00 of interest; Card 5, $10.00 a month against $100.00 of interest; "
           "and 2 more.";
}

void TestPlanResultWords::shortfallsNamed()
{
    QFETCH(DebtPlan, plan);
    QFETCH(QString, line);
    // The shortfalls come from the debts and start month alone and are then worded against the
    // plan. The first row shows list order is kept and a covered debt is left out.
    QCOMPARE(ShortfallLine(plan, PaymentShortfalls(plan.Debts, plan.Start)), line);
}

void TestPlanResultWords::nothingWouldPayItOff()
{
    // A hundred of the largest debts at 100% paying a cent: $833,333.00 of interest each a
    // month, far more than the largest pledge of $10,000,000.00 could ever meet.
    std::vector<Debt> debts;
    // A hundred debts fill the plan, so the Totals line names five of them and counts the other
    // 95.
    for (int i = 0; i < 100; ++i)
        debts.push_back(D("H" + std::to_string(i), 10000, 1000000000, 1));
    const auto results = WorkOutResults(Plan(debts, PlanStrategy::HighestApr));
    // No pledge up to the $10,000,000.00 the Saving line names pays this off, so no suggestion is
    // found and the line says so instead.
    QVERIFY(!results->Suggestion.Found);
    const PlanHeadline headline = HeadlineOf(*results);
    QCOMPARE(headline.Saving, "Even $10,000,000.00 more a month would not pay it off.");
    // Only the ends of the line are checked; the middle names H1 onward in the same shape.
    QVERIFY(headline.Totals.startsWith("Monthly payments that do not cover their interest: H0, $0.01 a month against "
                                       "$833,333.00 of interest; H1,"));
    QVERIFY(headline.Totals.endsWith("; and 95 more."));
}

QTEST_APPLESS_MAIN(TestPlanResultWords)
#include "tst_planresultwords.moc"
