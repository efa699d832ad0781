// The results view through its real widgets: the headline for the lesson's $25 snowball and for
// a plan that never pays off, each change worked out on a worker thread while the older results
// stay on screen (an older result dropped for a newer change, waited for with the view's signal),
// choosing a strategy by click, double click, Enter and the button (once each, never the one in
// use), the analysis following the selected debt and the user's choice of debt, an empty plan,
// the same plan shown twice, the schedule's place kept for an edit and its top for another plan,
// its column names wrapped, and names for every control a keyboard reaches on every tab.

#include "engine/ExampleDebts.h"
#include "planner/results/DebtAnalysisModel.h"
#include "planner/results/PlanResultsView.h"
#include "planner/results/StrategyComparisonModel.h"
#include "planner/results/WrappedHeader.h"
#include "support/AccessibilityChecks.h"

#include <QHeaderView>
#include <QScrollBar>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace quenlow;

Q_DECLARE_METATYPE(quenlow::PlanStrategy)

namespace {

DebtPlan LessonPlan(PlanStrategy strategy = PlanStrategy::HighestApr, std::int64_t pledge = 2500)
{
    return {ExampleCardDebts(), strategy, pledge, false, {2027, 1}};
}

QString textOf(const QWidget& view, const char* name)
{
    const auto* label = view.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

struct ShownView {
    PlanResultsView view;
    QTableView* strategies = nullptr;
    QSignalSpy chosen{&view, &PlanResultsView::strategyChosen};

    ShownView()
    {
        view.resize(900, 600);
        view.show();
        strategies = view.findChild<QTableView*>("StrategyTable");
    }

    /// Shows `plan` and waits for its results.
    void show(const DebtPlan& plan, int selectedDebt)
    {
        view.setPlan(plan, selectedDebt);
        view.waitForResults();
    }

    QAbstractItemModel* analysis() const { return view.findChild<QTableView*>("AnalysisTable")->model(); }
    QComboBox* debtChoice() const { return view.findChild<QComboBox*>("AnalysisDebtChoice"); }

    QPoint rowCentre(int row) const
    {
        return strategies->visualRect(strategies->model()->index(row, 1)).center();
    }

    PlanStrategy lastChosen() const
    {
        return chosen.last().at(0).value<PlanStrategy>();
    }
};

}  // namespace

class TestPlanResults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void headlineOfTheLessonPlan();
    void headlineOfAPlanThatNeverPaysOff();
    void workedOutWhileTheWindowGoesOn();
    void anEmptiedPlanDropsTheWorkInHand();
    void chooseStrategyByClick();
    void doubleClickChoosesOnce();
    void chooseStrategyFromTheKeyboard();
    void analysisFollowsTheSelectedDebt();
    void userPicksTheDebtToAnalyse();
    void emptyPlanShowsNothing();
    void samePlanIsNotWorkedOutAgain();
    void scheduleKeepsItsPlaceUntilAnotherPlan();
    void longNamesWrapInTheScheduleHeader_data();
    void longNamesWrapInTheScheduleHeader();
    void everyTabNamedAndReachable();
};

void TestPlanResults::initTestCase()
{
    qRegisterMetaType<PlanStrategy>();
}

void TestPlanResults::headlineOfTheLessonPlan()
{
    ShownView shown;
    shown.show(LessonPlan(), -1);
    QCOMPARE(textOf(shown.view, "DebtFreeLine"), "Debt free in September 2031, in 4 years 9 months");
    QCOMPARE(textOf(shown.view, "PlanTotals"), "Total interest $3,294.04, total paid $10,320.67");
    QCOMPARE(textOf(shown.view, "PlanSaving"),
             "Against paying each debt on its own: $1,570.82 less interest, debt free 3 years 8 months sooner.");
    QVERIFY(shown.view.findChild<QLabel*>("PlanSaving")->isVisible());
    // The cards' payments are their minimums: paying only those is the baseline (101 months).
    QCOMPARE(textOf(shown.view, "MinimumsOnlyLine"),
             "Paying only the minimums: debt free in May 2035, $4,864.86 interest; this plan saves $1,570.82 and 3 years 8 months");
    // A screen reader reads the sentence itself.
    QCOMPARE(test::accessibleText(shown.view.findChild<QLabel*>("DebtFreeLine"), QAccessible::Name),
             "Debt free in September 2031, in 4 years 9 months");
    // The tabs below hold the chart the window's other part draws.
    auto* tabs = shown.view.findChild<QTabWidget*>("ResultTabs");
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->widget(3)->objectName(), "PlanChart");
}

void TestPlanResults::headlineOfAPlanThatNeverPaysOff()
{
    ShownView shown;
    DebtPlan plan = LessonPlan(PlanStrategy::Custom, 0);
    plan.Debts = {{"Hopeless", 2400, 100000, 1000, 1000, {}}};
    shown.show(plan, 0);
    QCOMPARE(textOf(shown.view, "DebtFreeLine"), "This plan never pays off: the payments do not keep up with the interest.");
    QCOMPARE(textOf(shown.view, "PlanTotals"),
             "Monthly payment that does not cover its interest: Hopeless, $10.00 a month against $20.00 of interest.");
    QCOMPARE(textOf(shown.view, "PlanSaving"), "Paying $21.00 a month in all, $11.00 more than now, would pay it off: "
                                               "debt free in October 2039, in 12 years 10 months.");
    QCOMPARE(textOf(shown.view, "MinimumsOnlyLine"), "Paying only the minimums: never paid off");
    // Back to a plan that pays off: the words go with it.
    shown.show(LessonPlan(), 0);
    QCOMPARE(textOf(shown.view, "DebtFreeLine"), "Debt free in September 2031, in 4 years 9 months");
}

void TestPlanResults::chooseStrategyByClick()
{
    ShownView shown;
    shown.show(LessonPlan(PlanStrategy::HighestApr), -1);
    QTest::mouseClick(shown.strategies->viewport(), Qt::LeftButton, {}, shown.rowCentre(3));
    QCOMPARE(shown.chosen.size(), 1);
    QCOMPARE(shown.lastChosen(), PlanStrategy::LowestBalance);
    // The window takes it into the plan; clicking the strategy in use chooses nothing.
    shown.show(LessonPlan(PlanStrategy::LowestBalance), -1);
    QCOMPARE(shown.strategies->model()->index(3, StrategyComparisonModel::MarkColumn).data().toString(), "In use");
    QCOMPARE(shown.strategies->currentIndex().row(), 3);
    QTest::mouseClick(shown.strategies->viewport(), Qt::LeftButton, {}, shown.rowCentre(3));
    QCOMPARE(shown.chosen.size(), 1);
    QTest::mouseClick(shown.strategies->viewport(), Qt::LeftButton, {}, shown.rowCentre(0));
    QCOMPARE(shown.chosen.size(), 2);
    QCOMPARE(shown.lastChosen(), PlanStrategy::HighestApr);
}

void TestPlanResults::doubleClickChoosesOnce()
{
    ShownView shown;
    shown.show(LessonPlan(PlanStrategy::HighestApr), -1);
    // What a double click sends: a click, then the second press as a double click and its release.
    QTest::mouseClick(shown.strategies->viewport(), Qt::LeftButton, {}, shown.rowCentre(5));
    QTest::mouseDClick(shown.strategies->viewport(), Qt::LeftButton, {}, shown.rowCentre(5));
    QTest::mouseRelease(shown.strategies->viewport(), Qt::LeftButton, {}, shown.rowCentre(5));
    QCOMPARE(shown.chosen.size(), 1);
    QCOMPARE(shown.lastChosen(), PlanStrategy::LowestPayment);
}

void TestPlanResults::chooseStrategyFromTheKeyboard()
{
    ShownView shown;
    shown.show(LessonPlan(PlanStrategy::HighestApr), -1);
    shown.strategies->setFocus();
    // Arrow keys only move; Enter uses the row.
    QTest::keyClick(shown.strategies, Qt::Key_Down);
    QCOMPARE(shown.chosen.size(), 0);
    QTest::keyClick(shown.strategies, Qt::Key_Return);
    QCOMPARE(shown.chosen.size(), 1);
    QCOMPARE(shown.lastChosen(), PlanStrategy::QuickElimination);
    shown.show(LessonPlan(PlanStrategy::QuickElimination), -1);

    // The button uses the current row too.
    shown.strategies->setCurrentIndex(shown.strategies->model()->index(6, 0));
    auto* use = shown.view.findChild<QPushButton*>("BtnUseStrategy");
    QVERIFY(use->isVisible());
    use->setFocus();
    QTest::keyClick(use, Qt::Key_Space);
    QCOMPARE(shown.chosen.size(), 2);
    QCOMPARE(shown.lastChosen(), PlanStrategy::HighestPayment);
}

void TestPlanResults::analysisFollowsTheSelectedDebt()
{
    ShownView shown;
    shown.show(LessonPlan(), 1);
    QCOMPARE(shown.debtChoice()->currentIndex(), 1);
    QCOMPARE(textOf(shown.view, "AnalysisSummary"),
             "Card 2 on its own: $2,100.00 owed at 17.9% APR, paying $53.00 a month, and with more each month");
    QAbstractItemModel* analysis = shown.analysis();
    QCOMPARE(analysis->index(1, DebtAnalysisModel::MonthsColumn).data().toString(), "53");
    QCOMPARE(analysis->index(1, DebtAnalysisModel::InterestSavedColumn).data().toString(), "$157.97");
    // Card 5 alone at $19.00: 71 months, $572.26 of interest.
    shown.view.setSelectedDebt(4);
    auto* choice = shown.view.findChild<QComboBox*>("AnalysisDebtChoice");
    QCOMPARE(choice->currentText(), "Card 5");
    QCOMPARE(analysis->index(0, DebtAnalysisModel::TimeColumn).data().toString(), "5 years 11 months");
    QCOMPARE(analysis->index(0, DebtAnalysisModel::InterestColumn).data().toString(), "$572.26");
    // No debt selected: the first.
    shown.show(LessonPlan(PlanStrategy::Custom), -1);
    QCOMPARE(shown.debtChoice()->currentIndex(), 0);
    QCOMPARE(choice->currentText(), "Card 1");
    // A debt renamed in the list is renamed in the choice.
    DebtPlan renamed = LessonPlan(PlanStrategy::Custom);
    renamed.Debts[0].Name = "Visa";
    shown.show(renamed, 0);
    QCOMPARE(choice->currentText(), "Visa");
    QVERIFY(textOf(shown.view, "AnalysisSummary").startsWith("Visa on its own"));
}

void TestPlanResults::userPicksTheDebtToAnalyse()
{
    ShownView shown;
    QSignalSpy picked(&shown.view, &PlanResultsView::selectedDebtChanged);
    shown.show(LessonPlan(), 0);
    auto* tabs = shown.view.findChild<QTabWidget*>("ResultTabs");
    tabs->setCurrentIndex(4);
    auto* choice = shown.view.findChild<QComboBox*>("AnalysisDebtChoice");
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 1);
    QCOMPARE(shown.debtChoice()->currentIndex(), 1);
    QCOMPARE(shown.analysis()->index(0, DebtAnalysisModel::PaymentColumn).data().toString(), "$53.00");
    // The window echoing the choice back changes nothing more.
    shown.view.setSelectedDebt(1);
    QCOMPARE(picked.size(), 1);
}

void TestPlanResults::emptyPlanShowsNothing()
{
    ShownView shown;
    shown.show(LessonPlan(), 0);
    auto* tabs = shown.view.findChild<QTabWidget*>("ResultTabs");
    QVERIFY(tabs->isVisible());
    DebtPlan empty = LessonPlan();
    empty.Debts.clear();
    shown.show(empty, -1);
    QVERIFY(!tabs->isVisible());
    QVERIFY(!shown.view.findChild<QLabel*>("DebtFreeLine")->isVisible());
    QVERIFY(!shown.view.results());
    QCOMPARE(shown.debtChoice()->currentIndex(), -1);
    QCOMPARE(shown.strategies->model()->rowCount(), 0);
    shown.view.setSelectedDebt(2);  // nothing to analyse: nothing happens
    QCOMPARE(shown.analysis()->rowCount(), 0);
}

void TestPlanResults::samePlanIsNotWorkedOutAgain()
{
    ShownView shown;
    shown.show(LessonPlan(), 0);
    const auto first = shown.view.results();
    shown.show(LessonPlan(), 2);
    QCOMPARE(shown.view.results(), first);
    QCOMPARE(shown.debtChoice()->currentIndex(), 2);
    // $50 instead of $25: 47 months, $2,620 of interest.
    shown.show(LessonPlan(PlanStrategy::HighestApr, 5000), 2);
    QVERIFY(shown.view.results() != first);
    QCOMPARE(shown.view.results()->Outcome.Months, 47);
    QVERIFY(textOf(shown.view, "DebtFreeLine").startsWith("Debt free in November 2030, in 3 years 11 months"));
}

void TestPlanResults::workedOutWhileTheWindowGoesOn()
{
    ShownView shown;
    QSignalSpy changed(&shown.view, &PlanResultsView::resultsChanged);
    // Nothing is worked out on the window's thread: right after the plan is set the view still
    // shows nothing, and the results come with the signal.
    shown.view.setPlan(LessonPlan(), 0);
    QVERIFY(shown.view.working());
    QVERIFY(!shown.view.results());
    QVERIFY(!shown.view.findChild<QTabWidget*>("ResultTabs")->isVisible());
    QVERIFY(changed.wait());
    QCOMPARE(changed.size(), 1);
    QVERIFY(!shown.view.working());
    QCOMPARE(changed.last().at(0).value<std::shared_ptr<const PlanResults>>(), shown.view.results());
    QCOMPARE(textOf(shown.view, "DebtFreeLine"), "Debt free in September 2031, in 4 years 9 months");

    // Two changes in a row ($50, then $75 a month): the older results are dropped unseen, and
    // the lesson plan's stay on screen until the newest arrive.
    const DebtPlan fifty = LessonPlan(PlanStrategy::HighestApr, 5000);
    const DebtPlan seventyFive = LessonPlan(PlanStrategy::HighestApr, 7500);
    shown.view.setPlan(fifty, 0);
    shown.view.setPlan(seventyFive, 0);
    QCOMPARE(textOf(shown.view, "DebtFreeLine"), "Debt free in September 2031, in 4 years 9 months");
    QVERIFY(changed.wait());
    QCOMPARE(changed.size(), 2);
    QVERIFY(shown.view.results()->Plan == seventyFive);
    QVERIFY(!shown.view.working());

    // Back to the plan shown while another is being worked out: that one is dropped, and the
    // results shown stay as they are.
    shown.view.setPlan(fifty, 0);
    shown.view.setPlan(seventyFive, 0);
    QVERIFY(shown.view.working());
    QTRY_VERIFY(!shown.view.working());
    QCOMPARE(changed.size(), 2);
    QVERIFY(shown.view.results()->Plan == seventyFive);

    // Waiting for the results (as printing does) shows them at once.
    shown.view.setPlan(fifty, 0);
    QVERIFY(shown.view.waitForResults()->Plan == fifty);
    QCOMPARE(shown.view.results()->Outcome.Months, 47);
    QCOMPARE(changed.size(), 3);
    QVERIFY(textOf(shown.view, "DebtFreeLine").startsWith("Debt free in November 2030"));
}

void TestPlanResults::anEmptiedPlanDropsTheWorkInHand()
{
    ShownView shown;
    shown.show(LessonPlan(), 0);
    QSignalSpy changed(&shown.view, &PlanResultsView::resultsChanged);
    shown.view.setPlan(LessonPlan(PlanStrategy::HighestApr, 5000), 0);
    DebtPlan empty = LessonPlan();
    empty.Debts.clear();
    shown.view.setPlan(empty, -1);
    // At once: nothing shown.
    QCOMPARE(changed.size(), 1);
    QVERIFY(!shown.view.results());
    QVERIFY(!shown.view.findChild<QTabWidget*>("ResultTabs")->isVisible());
    QTRY_VERIFY(!shown.view.working());
    QCOMPARE(changed.size(), 1);
    QVERIFY(!shown.view.results());
}

void TestPlanResults::scheduleKeepsItsPlaceUntilAnotherPlan()
{
    ShownView shown;
    auto* tabs = shown.view.findChild<QTabWidget*>("ResultTabs");
    tabs->setCurrentIndex(2);
    auto* schedule = shown.view.findChild<QTableView*>("PlanScheduleTable");
    shown.show(LessonPlan(), 0);
    QScrollBar* rows = schedule->verticalScrollBar();
    QScrollBar* columns = schedule->horizontalScrollBar();
    rows->setValue(rows->maximum() / 2);
    columns->setValue(columns->maximum() / 2);
    const int down = rows->value(), across = columns->value();
    QVERIFY(down > 0 && across > 0);
    // An edit of the plan: the user stays where they were.
    shown.show(LessonPlan(PlanStrategy::HighestApr, 2600), 0);
    QCOMPARE(rows->value(), down);
    QCOMPARE(columns->value(), across);
    // Another plan opened: from the top and the left.
    shown.view.startAtTop();
    shown.show(LessonPlan(PlanStrategy::Custom, 2500), 0);
    QCOMPARE(rows->value(), 0);
    QCOMPARE(columns->value(), 0);
    // Opened on the very plan shown: nothing to work out, still from the top.
    rows->setValue(down);
    shown.view.startAtTop();
    shown.show(LessonPlan(PlanStrategy::Custom, 2500), 0);
    QCOMPARE(rows->value(), 0);
}

void TestPlanResults::longNamesWrapInTheScheduleHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");  // the line that just fits
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("short") << "Visa\npayment"
                           << "Platinum Rewards" << QStringList{"Visa", "payment"};
    QTest::newRow("two lines of name") << "Platinum Rewards Visa\npayment"
                                       << "Platinum Rewards" << QStringList{"Platinum Rewards", "Visa", "payment"};
    QTest::newRow("one line") << "Total balance"
                              << "Total balance" << QStringList{"Total balance"};
}

void TestPlanResults::longNamesWrapInTheScheduleHeader()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(QStringList, lines);
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    const int width = metrics.horizontalAdvance(widthOf);
    QCOMPARE(WrappedHeaderLines(text, metrics, width, 3), lines);

    // Longer than three lines: the name's second line ends in an ellipsis, the field stays
    // whole, and no line is wider than the column. A word longer than a line is cut.
    for (const QString& name : {QStringLiteral("Platinum Rewards Visa Signature Card of the First National Bank"),
                                QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis")}) {
        const QStringList cut = WrappedHeaderLines(name + QStringLiteral("\npayment"), metrics, width, 3);
        QCOMPARE(cut.size(), 3);
        QCOMPARE(cut.last(), "payment");
        QVERIFY2(cut[1].endsWith(QChar(0x2026)), qPrintable(cut[1]));
        QVERIFY(name.startsWith(cut[0]));
        // The second line goes on from the first, as the name has it.
        const QString shown = cut[0] + (name.at(cut[0].size()) == QLatin1Char(' ') ? QStringLiteral(" ") : QString())
            + cut[1].chopped(1);
        QVERIFY2(name.startsWith(shown), qPrintable(shown));
        for (const QString& line : cut)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
    }

    // On screen: the schedule's header wraps, three lines high, the whole name in its tooltip.
    ShownView shown;
    DebtPlan plan = LessonPlan();
    plan.Debts[4].Name = "Platinum Rewards Visa Signature Card of the First National Bank";
    shown.show(plan, 0);
    auto* schedule = shown.view.findChild<QTableView*>("PlanScheduleTable");
    auto* header = qobject_cast<WrappedHeader*>(schedule->horizontalHeader());
    QVERIFY(header);
    QVERIFY(header->height() >= 3 * header->fontMetrics().lineSpacing());
    QCOMPARE(schedule->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
             "Platinum Rewards Visa Signature Card of the First National Bank payment");
}

void TestPlanResults::everyTabNamedAndReachable()
{
    ShownView shown;
    shown.show(LessonPlan(), 0);
    auto* tabs = shown.view.findChild<QTabWidget*>("ResultTabs");
    const QStringList controls{"StrategyTable", "BtnUseStrategy", "DebtOutcomeTable", "PlanScheduleTable",
                               "AnalysisDebtChoice", "AnalysisTable"};
    QStringList reached;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        const QStringList problems = test::accessibilityProblems(&shown.view);
        QVERIFY2(problems.isEmpty(), qPrintable(tabs->tabText(tab) + QStringLiteral(": ") + problems.join(QStringLiteral("; "))));
        for (const QString& name : controls) {
            auto* control = shown.view.findChild<QWidget*>(name);
            if (test::reachableByTab(control) && !reached.contains(name))
                reached << name;
        }
    }
    reached.sort();
    QStringList expected = controls;
    expected.sort();
    QCOMPARE(reached, expected);
}

QTEST_MAIN(TestPlanResults)
#include "tst_planresults.moc"
