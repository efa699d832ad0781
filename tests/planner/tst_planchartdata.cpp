// What the plan chart draws and says, without the widget: the total owed without the plan month
// by month (each debt alone at its own payment), the months and amounts the chart spans, the
// readout of a month and the summary screen readers hear. Figures from a separate script.

#include "ChangedPlanResults.h"
#include "PlanChartCases.h"
#include "engine/BaselineSchedule.h"
#include "engine/Planner.h"
#include "planner/chart/PlanChartData.h"

#include <QTest>

using namespace quenlow;
using namespace quenlow::test;

Q_DECLARE_METATYPE(quenlow::DebtPlan)

namespace {

using MonthFigures = QList<QPair<int, qint64>>;

// Month 190 of neverPaysPlan, worked again apart from the program: a month at a time on doubles
// as the payoff run does (interest Round(balance x rate x 100) x 0.01 at 2% a month on the loan
// and 1.65% on Visa; Visa paid its $25.00 minimum until it is paid off in month 66, the loan the
// rest of the $150.00). The loan owes $151,490.96 after month 189, less than the budget could pay
// in the 1,011 months left ($151,650.00); month 190 charges 151,490.96 x 0.02 = $3,029.82 and
// pays $150.00: $154,370.78, more than $150.00 x 1,010 = $151,500.00, so the plan stops there,
// never paid off. (In exact decimal cents it would be $154,370.71: the doubles take a few half
// cents the other way, as every figure of the payoff run does.)
constexpr int MonthOneNinety = 190;
constexpr qint64 OwedInMonthOneNinety = 15'437'078;

PlanChartData chartOf(const DebtPlan& plan)
{
    return PlanChartData(WorkOutResults(plan));
}

// Neither paid off alone: the loan's balance outgrows it, while the plan's $200 pledge pays both
// off in month 50 (February 2034).
DebtPlan pledgeRescuesPlan()
{
    DebtPlan plan = neverPaysPlan();
    plan.PledgeCents = 20'000;
    return plan;
}

}  // namespace

class PlanChartDataTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void baselineMonthByMonth_data();
    void baselineMonthByMonth();
    void spanOfTheChart_data();
    void spanOfTheChart();
    void readoutOfAMonth_data();
    void readoutOfAMonth();
    void summary_data();
    void summary();
    void anOutcomeWithoutItsScheduleChartsNothing();
    void marksOfChangesAndPromotions_data();
    void marksOfChangesAndPromotions();
    void readoutNamesTheMarks_data();
    void readoutNamesTheMarks();
};

void PlanChartDataTest::baselineMonthByMonth_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<int>("months");
    QTest::addColumn<MonthFigures>("owed");  // month, cents owed at its end

    QTest::newRow("two cards: known to the month the last is paid off")
        << twoCardsPlan() << 25
        << MonthFigures{{1, 154'295}, {3, 142'643}, {15, 65'397}, {23, 7'204}, {24, 2'323}, {25, 0}};
    QTest::newRow("a debt never paid off: known as far as its run went")
        << neverPaysPlan() << 152
        << MonthFigures{{1, 1'106'650}, {2, 1'113'445}, {25, 1'320'303}, {26, 1'336'709}, {152, 10'643'666}};
    QTest::newRow("a run stopped after one month") << hopelessPlan() << 1 << MonthFigures{{1, 1'083'333'200}};
    QTest::newRow("no debts") << DebtPlan{} << 0 << MonthFigures{};
}

void PlanChartDataTest::baselineMonthByMonth()
{
    QFETCH(DebtPlan, plan);
    QFETCH(int, months);
    QFETCH(MonthFigures, owed);
    const std::vector<std::int64_t> baseline = BaselineOwedByMonth(plan.Debts, plan.Start);
    QCOMPARE(int(baseline.size()), months);
    for (const auto& [month, cents] : owed)
        QVERIFY2(baseline[std::size_t(month - 1)] == cents, qPrintable(QStringLiteral("month %1: %2 instead of %3")
                                                                        .arg(month).arg(baseline[std::size_t(month - 1)])
                                                                        .arg(cents)));
    // Where every debt pays off the last month agrees with the baseline's own count.
    const Baseline totals = RunBaseline(plan.Debts, plan.Start);
    if (totals.PaysOff && !plan.Debts.empty())
        QCOMPARE(totals.Months, months);
    // Worked out in one run of each debt, totals and months alike are the same.
    const BaselineByMonth together = RunBaselineByMonth(plan.Debts, plan.Start);
    QVERIFY(together.Owed == baseline);
    QCOMPARE(together.Totals.PaysOff, totals.PaysOff);
    QCOMPARE(together.Totals.Months, totals.Months);
    QCOMPARE(together.Totals.TotalInterestCents, totals.TotalInterestCents);
    QCOMPARE(together.Totals.TotalPaidCents, totals.TotalPaidCents);
}

void PlanChartDataTest::spanOfTheChart_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<int>("lastMonth");
    QTest::addColumn<qint64>("topCents");

    // The plan pays off in 19 months; the chart runs on to the baseline's 25. The most owed is
    // the starting $1,600.00.
    QTest::newRow("the baseline ends later") << twoCardsPlan() << 25 << qint64(160'000);
    // The plan's own 190 months; the loan has grown to $154,370.78 by then (see MonthOneNinety).
    QTest::newRow("never paid off") << neverPaysPlan() << MonthOneNinety << OwedInMonthOneNinety;
    // The pledge pays both off in 50 months; the baseline never ends, so it does not widen the
    // chart. Most owed: the baseline's $18,457.93 in month 50.
    QTest::newRow("paid off, baseline never") << pledgeRescuesPlan() << 50 << qint64(1'845'793);
    QTest::newRow("stopped after one month") << hopelessPlan() << 1 << qint64(1'083'333'200);
}

void PlanChartDataTest::spanOfTheChart()
{
    QFETCH(DebtPlan, plan);
    QFETCH(int, lastMonth);
    QFETCH(qint64, topCents);
    const PlanChartData data = chartOf(plan);
    QCOMPARE(data.lastMonth(), lastMonth);
    QCOMPARE(data.topCents(), topCents);
    QVERIFY(!data.empty());
}

void PlanChartDataTest::readoutOfAMonth_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("readout");

    // Visa first in plan order though listed second.
    QTest::newRow("first month") << twoCardsPlan() << 1
                                 << "March 2027 (month 1)\n"
                                    "Owed in all: $1,522.95 (without the plan: $1,542.95)\n"
                                    "Visa: $936.50; Store card: $586.45";
    QTest::newRow("third month") << twoCardsPlan() << 3
                                 << "May 2027 (month 3)\n"
                                    "Owed in all: $1,365.25 (without the plan: $1,426.43)\n"
                                    "Visa: $806.34; Store card: $558.91";
    QTest::newRow("Visa paid off") << twoCardsPlan() << 15
                                   << "May 2028 (month 15)\n"
                                      "Owed in all: $309.94 (without the plan: $653.97)\n"
                                      "Visa: paid off; Store card: $309.94";
    QTest::newRow("after the plan, before the baseline ends") << twoCardsPlan() << 24
                                   << "February 2029 (month 24)\n"
                                      "Owed in all: $0.00 (without the plan: $23.23)\n"
                                      "Visa: paid off; Store card: paid off";
    QTest::newRow("the baseline's last month") << twoCardsPlan() << 25
                                               << "March 2029 (month 25)\n"
                                                  "Owed in all: $0.00 (without the plan: $0.00)\n"
                                                  "Visa: paid off; Store card: paid off";
    QTest::newRow("never paid off, first month") << neverPaysPlan() << 1
                                                 << "January 2030 (month 1)\n"
                                                    "Owed in all: $11,066.50 (without the plan: $11,066.50)\n"
                                                    "Loan: $10,075.00; Visa: $991.50";
    // January 2030 + 189 months = October 2045; the figure is MonthOneNinety's.
    QTest::newRow("never paid off, past the baseline's last known month") << neverPaysPlan() << MonthOneNinety
        << "October 2045 (month 190)\n"
           "Owed in all: $154,370.78 (without the plan: never paid off)\n"
           "Loan: $154,370.78; Visa: paid off";
    QTest::newRow("paid off, baseline never") << pledgeRescuesPlan() << 50
                                              << "February 2034 (month 50)\n"
                                                 "Owed in all: $0.00 (without the plan: $18,457.93)\n"
                                                 "Loan: paid off; Visa: paid off";
    QTest::newRow("stopped after one month") << hopelessPlan() << 1
                                             << "January 2030 (month 1)\n"
                                                "Owed in all: $10,833,332.00 (without the plan: $10,833,332.00)\n"
                                                "Huge: $10,833,332.00";
    QTest::newRow("before the first month") << twoCardsPlan() << 0 << QString();
    QTest::newRow("past the last month") << twoCardsPlan() << 26 << QString();
}

void PlanChartDataTest::readoutOfAMonth()
{
    QFETCH(DebtPlan, plan);
    QFETCH(int, month);
    QFETCH(QString, readout);
    QCOMPARE(chartOf(plan).readout(month), readout);
}

void PlanChartDataTest::summary_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<QString>("summary");
    const QString keys = QStringLiteral(" Use the Left and Right arrow keys, Home and End to read a month.");
    QTest::newRow("both paid off")
        << twoCardsPlan()
        << "The balances of 2 debts over time from March 2027, one band each in plan order: all paid off in "
           "September 2028, after 1 year 7 months. The line is the total owed without the plan: paid off in "
           "March 2029, after 2 years 1 month."
               + keys;
    QTest::newRow("never paid off")
        << neverPaysPlan()
        << "The balances of 2 debts over time from January 2030, one band each in plan order: this plan never pays "
           "them all off. The line is the total owed without the plan, which never pays them all off."
               + keys;
    QTest::newRow("one debt") << hopelessPlan()
                              << "The balances of 1 debt over time from January 2030, one band each in plan order: "
                                 "this plan never pays them all off. The line is the total owed without the plan, "
                                 "which never pays them all off."
                                     + keys;
    QTest::newRow("no debts") << DebtPlan{} << QStringLiteral("No debts to chart yet.");
}

void PlanChartDataTest::summary()
{
    QFETCH(DebtPlan, plan);
    QFETCH(QString, summary);
    const PlanChartData data = plan.Debts.empty() ? PlanChartData(nullptr) : chartOf(plan);
    QCOMPARE(data.summary(), summary);
}

void PlanChartDataTest::anOutcomeWithoutItsScheduleChartsNothing()
{
    // Handed an outcome worked out without its months, the chart shows nothing rather than
    // reading past the end of the schedule.
    auto results = std::make_shared<PlanResults>();
    results->Plan = twoCardsPlan();
    results->Outcome = RunPlan(results->Plan, KeepSchedule::No);
    results->AloneOwed = BaselineOwedByMonth(results->Plan.Debts, results->Plan.Start);
    const PlanChartData data(std::move(results));
    QVERIFY(data.empty());
    QCOMPARE(data.lastMonth(), 0);
    QCOMPARE(data.readout(1), QString());
}

void PlanChartDataTest::marksOfChangesAndPromotions_data()
{
    // Each row changes the plan of ChangedPlanResults.h and lists the months marked with their
    // words, by month, the changes of a month before its promotions.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("marks");
    const QStringList all{"2 April 2027: $1,200 extra to Visa", "2 April 2027: Visa's 0% ends",
                          "3 May 2027: pledge money becomes $50 a month", "3 May 2027: Store card's 3.5% ends",
                          "4 June 2027: $250.50 extra"};
    QTest::newRow("changes that apply and promotions that end while owed") << 0 << all;
    QTest::newRow("a promotion that ends after its debt is paid off")
        << 1 << QStringList{all[0], all[2], all[3], all[4]};
    QTest::newRow("a promotion that ends after the plan") << 2 << QStringList{all[0], all[1], all[2], all[4]};
    QTest::newRow("a change that changes nothing") << 3 << QStringList{all[1], all[2], all[3], all[4]};
    QTest::newRow("no changes, no promotions") << 4 << QStringList{};
}

void PlanChartDataTest::marksOfChangesAndPromotions()
{
    QFETCH(int, variant);
    QFETCH(QStringList, marks);
    PlanResults results = changedPlanResults();
    DebtPlan& plan = results.Plan;
    switch (variant) {
    case 1:
        plan.Debts[1].PromoUntil = YearMonth{2027, 6};  // Visa is paid off in May
        break;
    case 2:
        plan.Debts[0].PromoUntil = YearMonth{2027, 7};  // the plan ends in June
        break;
    case 3:
        results.ChangesApplied[0] = false;
        break;
    case 4:
        plan.Changes.clear();
        results.ChangesApplied.clear();
        for (Debt& debt : plan.Debts)
            debt.PromoUntil.reset();
        break;
    default:
        break;
    }
    const PlanChartData chart(std::make_shared<const PlanResults>(std::move(results)));
    QStringList shown;
    for (const PlanChartData::Mark& mark : chart.marks())
        shown << QStringLiteral("%1 %2: %3").arg(mark.month).arg(PlanMonthName(chart.start(), mark.month), mark.words);
    QCOMPARE(shown, marks);
    QCOMPARE(chart.summary().contains(QStringLiteral("Marks along the top")), !marks.isEmpty());
}

void PlanChartDataTest::readoutNamesTheMarks_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("readout");
    // Owed: the two balances of the month; without the plan $2,100.00 less $70.00 a month.
    QTest::newRow("a month without marks")
        << 1 << "March 2027 (month 1)\nOwed in all: $1,981.75 (without the plan: $2,030.00)\nVisa: $1,400.00; Store card: $581.75";
    QTest::newRow("an extra and a promotion's end")
        << 2
        << "April 2027 (month 2)\nApril 2027: $1,200 extra to Visa; Visa's 0% ends\n"
           "Owed in all: $663.45 (without the plan: $1,960.00)\nVisa: $100.00; Store card: $563.45";
    QTest::newRow("a pledge change")
        << 3
        << "May 2027 (month 3)\nMay 2027: pledge money becomes $50 a month; Store card's 3.5% ends\n"
           "Owed in all: $445.09 (without the plan: $1,890.00)\nVisa: paid off; Store card: $445.09";
    QTest::newRow("an extra aimed at a debt no longer there")
        << 4
        << "June 2027 (month 4)\nJune 2027: $250.50 extra\n"
           "Owed in all: $0.00 (without the plan: $1,820.00)\nVisa: paid off; Store card: paid off";
}

void PlanChartDataTest::readoutNamesTheMarks()
{
    QFETCH(int, month);
    QFETCH(QString, readout);
    QCOMPARE(PlanChartData(sharedChangedPlanResults()).readout(month), readout);
}

QTEST_GUILESS_MAIN(PlanChartDataTest)
#include "tst_planchartdata.moc"
