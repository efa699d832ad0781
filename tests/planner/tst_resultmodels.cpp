// The result models, each under QAbstractItemModelTester, against figures worked out apart from
// the code (the lesson's $25 snowball on the five example cards, the engine's two-debt plan
// month by month, and Card 2 alone with more each month; the rest by a separate script that
// follows the planner's rule in doubles, as the engine does): every strategy side by side with
// what it saves or costs against the one in use and the best marked only where it is worth
// changing, each debt in the order it is paid off, the schedule with each debt's interest and
// its calendar-year subtotals, and the debt analysis with what each extra amount saves.

#include "ChangedPlanResults.h"
#include "engine/ExampleDebts.h"
#include "planner/results/DebtAnalysisModel.h"
#include "planner/results/DebtOutcomeModel.h"
#include "planner/results/PlanScheduleModel.h"
#include "planner/results/StrategyComparisonModel.h"
#include "support/PlanDebts.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

DebtPlan Plan(std::vector<Debt> debts, PlanStrategy strategy, std::int64_t pledge = 0, YearMonth start = {2027, 1})
{
    return {std::move(debts), strategy, pledge, false, start};
}

DebtPlan LessonPlan(PlanStrategy strategy)
{
    return Plan(ExampleCardDebts(), strategy, 2500);
}

const Debt Hopeless = HopelessDebt();

// Two cards alike but for a hundredth of a percent of APR: Card B first costs $395.76 of
// interest, Card A first $395.82, both 24 months. Alone each takes 24 months too, so quick
// elimination keeps the list order.
DebtPlan CentsApart(PlanStrategy strategy)
{
    return Plan({D("Card A", 1800, 100000, 5000, 2500), D("Card B", 1801, 100000, 5000, 2500)}, strategy);
}

QStringList rowText(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

QStringList headerText(const QAbstractItemModel& model, int role = Qt::DisplayRole)
{
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.headerData(column, Qt::Horizontal, role).toString();
    return titles;
}

}  // namespace

class TestResultModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void strategiesSideBySide();
    void againstTheStrategyInUse();
    void bestMarked_data();
    void bestMarked();
    void noStrategyPaysOff();
    void ordinals_data();
    void ordinals();
    void debtsInPayoffOrder();
    void debtsPaidOffBeforeTheirTurn();
    void debtNeverPaidOff();
    void scheduleMonthsAndYears();
    void scheduleYearsFollowTheCalendar();
    void scheduleOfAHundredDebts();
    void scheduleShowsTheExtras();
    void analysisOfOneDebt();
    void analysisOfADebtThatNeverPaysOff();
    void emptyAndCleared();
};

void TestResultModels::strategiesSideBySide()
{
    StrategyComparisonModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(LessonPlan(PlanStrategy::Custom)));
    QCOMPARE(headerText(model), (QStringList{"Strategy", "Debt free in", "Takes", "Total interest",
                                             "Against the one in use", "Note"}));
    QCOMPARE(model.rowCount(), 7);
    // Annual Percentage Rate (highest APR first) pays the least interest, $64.89 less than the
    // Custom order the plan uses: it is the best.
    const QList<QStringList> expected{
        {"Annual Percentage Rate", "September 2031", "4 years 9 months", "$3,294.04", "$64.89 less", "Best"},
        {"Quick Elimination", "October 2031", "4 years 10 months", "$3,472.14", "$113.21 more, 1 month later", ""},
        {"Custom Arrangement", "September 2031", "4 years 9 months", "$3,358.93", "", "In use"},
        {"Lowest Balance First", "September 2031", "4 years 9 months", "$3,299.26", "$59.67 less", ""},
        {"Highest Balance First", "October 2031", "4 years 10 months", "$3,475.84", "$116.91 more, 1 month later", ""},
        {"Lowest Payment First", "September 2031", "4 years 9 months", "$3,319.72", "$39.21 less", ""},
        {"Highest Payment First", "October 2031", "4 years 10 months", "$3,474.94", "$116.01 more, 1 month later", ""},
    };
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(rowText(model, row), expected[row]);
        QCOMPARE(model.index(row, 0).data(StrategyComparisonModel::StrategyRole).toInt(), int(AllStrategies[std::size_t(row)]));
        QCOMPARE(model.strategyAt(row), AllStrategies[std::size_t(row)]);
    }
    // The best row stands out in the lessons' highlight and in bold.
    QCOMPARE(model.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0x00, 0x80, 0x00));
    QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(model.index(0, 1).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!model.index(1, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model.index(1, 1).data(Qt::FontRole).value<QFont>().bold());

    model.setResults(WorkOutResults(LessonPlan(PlanStrategy::HighestApr)));
    QCOMPARE(model.index(0, StrategyComparisonModel::MarkColumn).data().toString(), "Best, in use");
    QCOMPARE(model.index(2, StrategyComparisonModel::MarkColumn).data().toString(), "");
}

void TestResultModels::againstTheStrategyInUse()
{
    // Quick elimination in use ($3,472.14, October 2031): most strategies save against it and
    // finish a month sooner; the two balance- and payment-first orders cost a little more.
    StrategyComparisonModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(LessonPlan(PlanStrategy::QuickElimination)));
    QStringList against;
    for (int row = 0; row < model.rowCount(); ++row)
        against << model.index(row, StrategyComparisonModel::AgainstColumn).data().toString();
    QCOMPARE(against, (QStringList{"$178.10 less, 1 month sooner", "", "$113.21 less, 1 month sooner",
                                   "$172.88 less, 1 month sooner", "$3.70 more", "$152.42 less, 1 month sooner",
                                   "$2.80 more"}));
    QCOMPARE(model.index(1, StrategyComparisonModel::MarkColumn).data().toString(), "In use");
    QCOMPARE(model.index(0, StrategyComparisonModel::MarkColumn).data().toString(), "Best");

    // Six cents apart: said as they are, and the one in use stays the best.
    model.setResults(WorkOutResults(CentsApart(PlanStrategy::Custom)));
    QCOMPARE(model.index(0, StrategyComparisonModel::AgainstColumn).data().toString(), "$0.06 less");
    QCOMPARE(model.index(0, StrategyComparisonModel::MarkColumn).data().toString(), "");
    QCOMPARE(model.index(3, StrategyComparisonModel::AgainstColumn).data().toString(), "the same");
    QCOMPARE(model.index(2, StrategyComparisonModel::MarkColumn).data().toString(), "Best, in use");
    model.setResults(WorkOutResults(CentsApart(PlanStrategy::HighestApr)));
    QCOMPARE(model.index(2, StrategyComparisonModel::AgainstColumn).data().toString(), "$0.06 more");
    QCOMPARE(model.index(0, StrategyComparisonModel::MarkColumn).data().toString(), "Best, in use");
}

void TestResultModels::bestMarked_data()
{
    QTest::addColumn<DebtPlan>("plan");
    QTest::addColumn<QList<int>>("best");
    // One debt: every order is the same plan, so every strategy is as good as the best.
    QTest::newRow("all the same") << Plan({D("Only", 1980, 154368, 3200)}, PlanStrategy::Custom)
                                  << QList<int>{0, 1, 2, 3, 4, 5, 6};
    // Furniture (0%, $250, $100, minimum $25) and Card A (24%, $300, $50, minimum $20) share
    // $150 a month: Card A first costs $10.81 of interest, Furniture first $19.29, both 4 months.
    // The orders that put Card A first (highest APR, highest balance, lowest payment) tie.
    QTest::newRow("ties on interest and months")
        << Plan({D("Furniture", 0, 25000, 10000, 2500), D("Card A", 2400, 30000, 5000, 2000)}, PlanStrategy::Custom)
        << QList<int>{0, 4, 5};
    // Highest APR saves six cents against the Custom order in use, no month sooner: not worth
    // changing for, so the one in use and the orders that come out the same as it are best.
    QTest::newRow("a few cents against the one in use") << CentsApart(PlanStrategy::Custom) << QList<int>{1, 2, 3, 4, 5, 6};
    // In use, the six cents cheaper order is the best alone.
    QTest::newRow("the cheapest in use") << CentsApart(PlanStrategy::HighestApr) << QList<int>{0};
}

void TestResultModels::bestMarked()
{
    QFETCH(DebtPlan, plan);
    QFETCH(QList<int>, best);
    StrategyComparisonModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(plan));
    if (best.size() == 3) {
        QCOMPARE(model.index(0, StrategyComparisonModel::InterestColumn).data().toString(), "$10.81");
        QCOMPARE(model.index(2, StrategyComparisonModel::InterestColumn).data().toString(), "$19.29");
    }
    QList<int> marked;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data(StrategyComparisonModel::BestRole).toBool())
            marked << row;
    QCOMPARE(marked, best);
}

void TestResultModels::noStrategyPaysOff()
{
    StrategyComparisonModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(Plan({D("Small", 0, 10000, 500), Hopeless}, PlanStrategy::Custom)));
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.index(row, StrategyComparisonModel::DebtFreeColumn).data().toString(), "Never");
        QCOMPARE(model.index(row, StrategyComparisonModel::InterestColumn).data().toString(), "");
        QVERIFY(!model.isBest(row));
    }
    QCOMPARE(model.index(2, StrategyComparisonModel::MarkColumn).data().toString(), "In use");
}

void TestResultModels::ordinals_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    const QList<QPair<int, QString>> cases{{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},    {10, "10th"},
                                           {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},  {22, "22nd"},
                                           {23, "23rd"}, {100, "100th"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
    for (const auto& [number, text] : cases)
        QTest::newRow(qPrintable(text)) << number << text;
}

void TestResultModels::ordinals()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(OrdinalText(number), text);
}

void TestResultModels::debtsInPayoffOrder()
{
    DebtOutcomeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(LessonPlan(PlanStrategy::HighestApr)));
    QCOMPARE(headerText(model), (QStringList{"Paid off", "Debt", "Paid off in", "Interest", "Total paid"}));
    // Paid off in months 21, 43, 51, 54 and 57 of a plan that starts in January 2027.
    const QList<QStringList> expected{
        {"1st", "Card 5", "September 2028", "$155.44", "$921.16"},
        {"2nd", "Card 1", "July 2030", "$782.92", "$2,326.60"},
        {"3rd", "Card 4", "March 2031", "$570.48", "$1,403.39"},
        {"4th", "Card 2", "June 2031", "$1,074.30", "$3,174.30"},
        {"5th", "Card 3", "September 2031", "$710.90", "$2,495.22"},
    };
    QCOMPARE(model.rowCount(), 5);
    for (int row = 0; row < 5; ++row)
        QCOMPARE(rowText(model, row), expected[row]);
    QCOMPARE(model.index(0, 0).data(DebtOutcomeModel::ListIndexRole).toInt(), 4);
    QCOMPARE(model.index(4, 0).data(DebtOutcomeModel::ListIndexRole).toInt(), 2);
}

void TestResultModels::debtsPaidOffBeforeTheirTurn()
{
    // Big (24%, $2,000, $60, minimum $40) is the plan's first target, yet the two tiny debts
    // (10%, $100, $30 each) are paid off by their own payments in April 2027, both in the same
    // month; Big last, in November 2028.
    DebtOutcomeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(Plan({D("Tiny one", 1000, 10000, 3000), D("Big", 2400, 200000, 6000, 4000),
                                          D("Tiny two", 1000, 10000, 3000)},
                                         PlanStrategy::HighestApr)));
    QCOMPARE(rowText(model, 0), (QStringList{"1st", "Tiny one", "April 2027", "$1.87", "$101.87"}));
    QCOMPARE(rowText(model, 1), (QStringList{"1st", "Tiny two", "April 2027", "$1.87", "$101.87"}));
    QCOMPARE(rowText(model, 2), (QStringList{"3rd", "Big", "November 2028", "$556.13", "$2,556.13"}));
    QCOMPARE(model.index(2, 0).data(DebtOutcomeModel::ListIndexRole).toInt(), 1);
}

void TestResultModels::debtNeverPaidOff()
{
    DebtOutcomeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(Plan({D("Small", 0, 10000, 500), Hopeless}, PlanStrategy::Custom)));
    QCOMPARE(rowText(model, 0), (QStringList{"1st", "Small", "August 2028", "$0.00", "$100.00"}));
    QCOMPARE(rowText(model, 1), (QStringList{"", "Hopeless", "Never", "\u2014", "\u2014"}));
    QCOMPARE(model.index(1, DebtOutcomeModel::InterestColumn).data(Qt::AccessibleTextRole).toString(), "not known");
}

void TestResultModels::scheduleMonthsAndYears()
{
    PlanScheduleModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(LessonPlan(PlanStrategy::HighestApr)));
    // 57 months and a subtotal for each of 2027 to 2031; the month, five debts' payment,
    // interest and balance in plan order (as the exported schedule has them), and the totals.
    QCOMPARE(model.rowCount(), 57 + 5);
    QCOMPARE(model.columnCount(), 1 + 15 + 3);
    QStringList names{"Month"};
    for (const char* card : {"Card 5", "Card 1", "Card 4", "Card 2", "Card 3"})
        for (const char* field : {"payment", "interest", "balance"})
            names << QStringLiteral("%1 %2").arg(QLatin1String(card), QLatin1String(field));
    names << "Total payment" << "Total interest" << "Total balance";
    QCOMPARE(headerText(model, Qt::AccessibleTextRole), names);
    QCOMPARE(headerText(model, Qt::ToolTipRole), names);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), "Card 5\npayment");

    // Month 1: Card 5 gets the $25 on top of its $19; $103.12 of interest on $7,026.63, Card 2's
    // $31.33 as in Chapter 3's table.
    QCOMPARE(rowText(model, 0),
             (QStringList{"January 2027", "$44.00", "$13.40", "$735.12", "$32.00", "$25.47", "$1,537.15", "$17.00", "$13.74",
                          "$829.65", "$53.00", "$31.33", "$2,078.33", "$37.00", "$19.18", "$1,766.50", "$183.00", "$103.12",
                          "$6,946.75"}));
    QCOMPARE(model.rowKind(0), PlanScheduleModel::RowKind::Month);
    // 2027: twelve months of $183.00, the interest of each, the balances it ends on (Card 2's
    // $353.47 of interest and $1,817.47 are Chapter 3's first year again).
    QCOMPARE(model.rowKind(12), PlanScheduleModel::RowKind::YearSubtotal);
    QCOMPARE(rowText(model, 12),
             (QStringList{"Year 2027", "$528.00", "$123.31", "$361.03", "$384.00", "$298.12", "$1,457.80", "$204.00",
                          "$161.17", "$790.08", "$636.00", "$353.47", "$1,817.47", "$444.00", "$217.07", "$1,557.39",
                          "$2,196.00", "$1,153.14", "$5,983.77"}));
    QVERIFY(model.index(12, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!model.index(11, 0).data(Qt::FontRole).value<QFont>().bold());
    // The year's sums stand out in dark blue on the grey band: not in the red of a warning.
    QCOMPARE(model.index(12, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(0x00, 0x40, 0x80));
    QCOMPARE(model.index(12, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0xDF, 0xDF, 0xDF));
    QVERIFY(!model.index(11, 3).data(Qt::ForegroundRole).isValid());
    // 2028: Card 5 is paid off in September and ends the year at $0.00.
    QCOMPARE(model.index(25, 0).data().toString(), "Year 2028");
    QCOMPARE(rowText(model, 25).mid(1, 3), (QStringList{"$393.16", "$32.13", "$0.00"}));
    // From 2029 on Card 5's cells are empty.
    QCOMPARE(model.index(26, 0).data().toString(), "January 2029");
    QCOMPARE(rowText(model, 26).mid(1, 3), (QStringList{"", "", ""}));
    QCOMPARE(model.index(38, 1).data().toString(), "");
    // The last month, September 2031: Card 3's last $72.67.
    QCOMPARE(rowText(model, 60), (QStringList{"September 2031", "", "", "", "", "", "", "", "", "", "", "", "", "$72.67",
                                              "$0.77", "$0.00", "$72.67", "$0.77", "$0.00"}));
    // 2031 has nine months; Card 4 is paid off in March, Card 2 in June.
    QCOMPARE(rowText(model, 61), (QStringList{"Year 2031", "", "", "", "", "", "", "$187.15", "$4.56", "$0.00", "$630.30",
                                              "$34.87", "$0.00", "$719.22", "$46.63", "$0.00", "$1,536.67", "$86.06",
                                              "$0.00"}));
}

void TestResultModels::scheduleYearsFollowTheCalendar()
{
    // Store card (12%, $120, $30) first, then Loan (18%, $500, $40, minimum $25), from
    // November 2027: two months in 2027, eight in 2028.
    PlanScheduleModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(WorkOutResults(Plan({D("Store card", 1200, 12000, 3000), D("Loan", 1800, 50000, 4000, 2500)},
                                         PlanStrategy::Custom, 0, {2027, 11})));
    QCOMPARE(model.rowCount(), 10 + 2);
    QCOMPARE(rowText(model, 0), (QStringList{"November 2027", "$45.00", "$1.20", "$76.20", "$25.00", "$7.50", "$482.50",
                                             "$70.00", "$8.70", "$558.70"}));
    QCOMPARE(rowText(model, 1), (QStringList{"December 2027", "$45.00", "$0.76", "$31.96", "$25.00", "$7.24", "$464.74",
                                             "$70.00", "$8.00", "$496.70"}));
    QCOMPARE(rowText(model, 2), (QStringList{"Year 2027", "$90.00", "$1.96", "$31.96", "$50.00", "$14.74", "$464.74",
                                             "$140.00", "$16.70", "$496.70"}));
    QCOMPARE(rowText(model, 3), (QStringList{"January 2028", "$32.28", "$0.32", "$0.00", "$37.72", "$6.97", "$433.99",
                                             "$70.00", "$7.29", "$433.99"}));
    QCOMPARE(model.index(4, 1).data().toString(), "");
    QCOMPARE(model.index(10, 0).data().toString(), "August 2028");
    QCOMPARE(rowText(model, 11), (QStringList{"Year 2028", "$32.28", "$0.32", "$0.00", "$496.77", "$32.03", "$0.00",
                                              "$529.05", "$32.35", "$0.00"}));
}

void TestResultModels::scheduleOfAHundredDebts()
{
    // A hundred debts paying a hair over their interest: about a hundred years of months. Rows
    // and headers are there at once; a cell far down and right reads like any other.
    std::vector<Debt> debts;
    for (int i = 0; i < 100; ++i)
        debts.push_back(D("Debt " + std::to_string(i), 1200, 100000, 1001));
    PlanScheduleModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto results = WorkOutResults(Plan(debts, PlanStrategy::Custom));
    model.setResults(results);
    const int months = results->Outcome.ScheduleMonths;
    QVERIFY(months > 200);
    QCOMPARE(model.rowCount(), months + (months + 11) / 12);
    QCOMPARE(model.columnCount(), 1 + 300 + 3);
    QCOMPARE(model.headerData(300, Qt::Horizontal, Qt::AccessibleTextRole).toString(), "Debt 99 balance");
    // Month 1: $10.01 paid on each ($10.00 of interest, a cent off each balance) but the first,
    // which gets nothing beyond its own $10.01 either: the budget is the payments.
    QCOMPARE(model.index(0, 298).data().toString(), "$10.01");
    QCOMPARE(model.index(0, 299).data().toString(), "$10.00");
    QCOMPARE(model.index(0, 300).data().toString(), "$999.99");
    QCOMPARE(model.index(0, 301).data().toString(), "$1,001.00");
    QCOMPARE(model.index(0, 302).data().toString(), "$1,000.00");
    QCOMPARE(model.index(0, 303).data().toString(), "$99,999.00");
    QCOMPARE(model.index(model.rowCount() - 1, 303).data().toString(), "$0.00");
}

void TestResultModels::scheduleShowsTheExtras()
{
    // ChangedPlanResults.h: $1,200.00 extra in April 2027, $250.50 in June; a column of its own
    // after the month, blank in the months without, the year's sum on its subtotal row.
    PlanScheduleModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setResults(sharedChangedPlanResults());
    QCOMPARE(model.rowCount(), 4 + 1);
    QCOMPARE(headerText(model, Qt::AccessibleTextRole),
             (QStringList{"Month", "Extra payment", "Visa payment", "Visa interest", "Visa balance", "Store card payment",
                          "Store card interest", "Store card balance", "Total payment", "Total interest", "Total balance"}));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), "Extra\npayment");
    QCOMPARE(rowText(model, 0), (QStringList{"March 2027", "", "$100.00", "$0.00", "$1,400.00", "$20.00", "$1.75", "$581.75",
                                             "$120.00", "$1.75", "$1,981.75"}));
    QCOMPARE(rowText(model, 1), (QStringList{"April 2027", "$1,200.00", "$1,300.00", "$0.00", "$100.00", "$20.00", "$1.70",
                                             "$563.45", "$1,320.00", "$1.70", "$663.45"}));
    QCOMPARE(rowText(model, 3), (QStringList{"June 2027", "$250.50", "", "", "", "$446.39", "$1.30", "$0.00", "$446.39",
                                             "$1.30", "$0.00"}));
    QCOMPARE(rowText(model, 4), (QStringList{"Year 2027", "$1,450.50", "$1,500.00", "$0.00", "$0.00", "$606.39", "$6.39",
                                             "$0.00", "$2,106.39", "$6.39", "$0.00"}));
    // Without extras the column goes: the months' extras all 0, as a plan without changes has.
    PlanResults without = changedPlanResults();
    without.Outcome.ExtraByMonth.assign(4, 0);
    model.setResults(std::make_shared<const PlanResults>(std::move(without)));
    QCOMPARE(model.columnCount(), 1 + 6 + 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::AccessibleTextRole).toString(), "Visa payment");
}

void TestResultModels::analysisOfOneDebt()
{
    // Card 2 ($2,100.00 at 17.9%, $53.00) alone and with $5 to $100 more a month.
    DebtAnalysisModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setDebt(ExampleCardDebts()[1]);
    QCOMPARE(headerText(model),
             (QStringList{"More a month", "Monthly payment", "Months", "Takes", "Interest", "Months saved", "Interest saved"}));
    const QList<QStringList> expected{
        {"$0.00", "$53.00", "61", "5 years 1 month", "$1,100.63", "", ""},
        {"$5.00", "$58.00", "53", "4 years 5 months", "$942.66", "8", "$157.97"},
        {"$10.00", "$63.00", "47", "3 years 11 months", "$825.83", "14", "$274.80"},
        {"$20.00", "$73.00", "38", "3 years 2 months", "$663.75", "23", "$436.88"},
        {"$50.00", "$103.00", "25", "2 years 1 month", "$422.54", "36", "$678.09"},
        {"$100.00", "$153.00", "16", "1 year 4 months", "$267.50", "45", "$833.13"},
    };
    QCOMPARE(model.rowCount(), 6);
    for (int row = 0; row < 6; ++row)
        QCOMPARE(rowText(model, row), expected[row]);
}

void TestResultModels::analysisOfADebtThatNeverPaysOff()
{
    // Hopeless ($1,000 at 24%, $20.00 of interest) at $10, $15 and $20 never pays off; at $30,
    // $60 and $110 it does, but there is nothing to measure a saving against.
    DebtAnalysisModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setDebt(Hopeless);
    QCOMPARE(rowText(model, 0), (QStringList{"$0.00", "$10.00", "Never", "", "\u2014", "", ""}));
    QCOMPARE(rowText(model, 2), (QStringList{"$10.00", "$20.00", "Never", "", "\u2014", "\u2014", "\u2014"}));
    QCOMPARE(rowText(model, 3), (QStringList{"$20.00", "$30.00", "56", "4 years 8 months", "$664.43", "\u2014", "\u2014"}));
    QCOMPARE(rowText(model, 5), (QStringList{"$100.00", "$110.00", "11", "11 months", "$114.81", "\u2014", "\u2014"}));
    QCOMPARE(model.index(5, DebtAnalysisModel::MonthsSavedColumn).data(Qt::AccessibleTextRole).toString(), "not known");
}

void TestResultModels::emptyAndCleared()
{
    StrategyComparisonModel strategies;
    DebtOutcomeModel debts;
    PlanScheduleModel schedule;
    DebtAnalysisModel analysis;
    QAbstractItemModelTester t1(&strategies, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(&debts, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t3(&schedule, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t4(&analysis, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(strategies.rowCount() + debts.rowCount() + schedule.rowCount() + analysis.rowCount(), 0);
    const auto results = WorkOutResults(LessonPlan(PlanStrategy::HighestApr));
    strategies.setResults(results);
    debts.setResults(results);
    schedule.setResults(results);
    analysis.setDebt(results->Plan.Debts[0]);
    strategies.setResults(nullptr);
    debts.setResults(nullptr);
    schedule.setResults(nullptr);
    analysis.setDebt(std::nullopt);
    QCOMPARE(strategies.rowCount() + debts.rowCount() + schedule.rowCount() + analysis.rowCount(), 0);
    QCOMPARE(schedule.columnCount(), 0);
}

QTEST_MAIN(TestResultModels)
#include "tst_resultmodels.moc"
