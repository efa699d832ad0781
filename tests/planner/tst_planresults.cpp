// The results view through its real widgets: the headline for the lesson's $25 snowball and for
// a plan that never pays off, choosing a strategy by click, double click, Enter and the button
// (once each, never the one in use), the analysis following the selected debt and the user's
// choice of debt, an empty plan, the same plan shown twice, and names for every control a
// keyboard reaches on every tab.

#include "engine/ExampleDebts.h"
#include "planner/results/DebtAnalysisModel.h"
#include "planner/results/PlanResultsView.h"
#include "planner/results/StrategyComparisonModel.h"
#include "support/AccessibilityChecks.h"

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
    void chooseStrategyByClick();
    void doubleClickChoosesOnce();
    void chooseStrategyFromTheKeyboard();
    void analysisFollowsTheSelectedDebt();
    void userPicksTheDebtToAnalyse();
    void emptyPlanShowsNothing();
    void samePlanIsNotWorkedOutAgain();
    void everyTabNamedAndReachable();
};

void TestPlanResults::initTestCase()
{
    qRegisterMetaType<PlanStrategy>();
}

void TestPlanResults::headlineOfTheLessonPlan()
{
    ShownView shown;
    shown.view.setPlan(LessonPlan(), -1);
    QCOMPARE(textOf(shown.view, "DebtFreeLine"), "Debt free in September 2031, in 4 years 9 months");
    QCOMPARE(textOf(shown.view, "PlanTotals"), "Total interest $3,294.04, total paid $10,320.67");
    QCOMPARE(textOf(shown.view, "PlanSaving"),
             "Against paying each debt on its own: $1,570.82 less interest, debt free 3 years 8 months sooner.");
    QVERIFY(shown.view.findChild<QLabel*>("PlanSaving")->isVisible());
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
    shown.view.setPlan(plan, 0);
    QCOMPARE(textOf(shown.view, "DebtFreeLine"), "This plan never pays off: the payments do not keep up with the interest.");
    QCOMPARE(textOf(shown.view, "PlanTotals"),
             "Monthly payment that does not cover its interest: Hopeless, $10.00 a month against $20.00 of interest.");
    QCOMPARE(textOf(shown.view, "PlanSaving"), "Paying $21.00 a month in all, $11.00 more than now, would pay it off: "
                                               "debt free in October 2039, in 12 years 10 months.");
    // Back to a plan that pays off: the words go with it.
    shown.view.setPlan(LessonPlan(), 0);
    QCOMPARE(textOf(shown.view, "DebtFreeLine"), "Debt free in September 2031, in 4 years 9 months");
}

void TestPlanResults::chooseStrategyByClick()
{
    ShownView shown;
    shown.view.setPlan(LessonPlan(PlanStrategy::HighestApr), -1);
    QTest::mouseClick(shown.strategies->viewport(), Qt::LeftButton, {}, shown.rowCentre(3));
    QCOMPARE(shown.chosen.size(), 1);
    QCOMPARE(shown.lastChosen(), PlanStrategy::LowestBalance);
    // The window takes it into the plan; clicking the strategy in use chooses nothing.
    shown.view.setPlan(LessonPlan(PlanStrategy::LowestBalance), -1);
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
    shown.view.setPlan(LessonPlan(PlanStrategy::HighestApr), -1);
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
    shown.view.setPlan(LessonPlan(PlanStrategy::HighestApr), -1);
    shown.strategies->setFocus();
    // Arrow keys only move; Enter uses the row.
    QTest::keyClick(shown.strategies, Qt::Key_Down);
    QCOMPARE(shown.chosen.size(), 0);
    QTest::keyClick(shown.strategies, Qt::Key_Return);
    QCOMPARE(shown.chosen.size(), 1);
    QCOMPARE(shown.lastChosen(), PlanStrategy::QuickElimination);
    shown.view.setPlan(LessonPlan(PlanStrategy::QuickElimination), -1);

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
    shown.view.setPlan(LessonPlan(), 1);
    QCOMPARE(shown.view.selectedDebt(), 1);
    QCOMPARE(textOf(shown.view, "AnalysisSummary"),
             "Card 2 on its own: $2,100.00 owed at 17.9% APR, paying $53.00 a month, and with more each month");
    DebtAnalysisModel* analysis = shown.view.analysisModel();
    QCOMPARE(analysis->index(1, DebtAnalysisModel::MonthsColumn).data().toString(), "53");
    QCOMPARE(analysis->index(1, DebtAnalysisModel::InterestSavedColumn).data().toString(), "$157.97");
    // Card 5 alone at $19.00: 71 months, $572.26 of interest.
    shown.view.setSelectedDebt(4);
    auto* choice = shown.view.findChild<QComboBox*>("AnalysisDebtChoice");
    QCOMPARE(choice->currentText(), "Card 5");
    QCOMPARE(analysis->index(0, DebtAnalysisModel::TimeColumn).data().toString(), "5 years 11 months");
    QCOMPARE(analysis->index(0, DebtAnalysisModel::InterestColumn).data().toString(), "$572.26");
    // No debt selected: the first.
    shown.view.setPlan(LessonPlan(PlanStrategy::Custom), -1);
    QCOMPARE(shown.view.selectedDebt(), 0);
    QCOMPARE(choice->currentText(), "Card 1");
    // A debt renamed in the list is renamed in the choice.
    DebtPlan renamed = LessonPlan(PlanStrategy::Custom);
    renamed.Debts[0].Name = "Visa";
    shown.view.setPlan(renamed, 0);
    QCOMPARE(choice->currentText(), "Visa");
    QVERIFY(textOf(shown.view, "AnalysisSummary").startsWith("Visa on its own"));
}

void TestPlanResults::userPicksTheDebtToAnalyse()
{
    ShownView shown;
    QSignalSpy picked(&shown.view, &PlanResultsView::selectedDebtChanged);
    shown.view.setPlan(LessonPlan(), 0);
    auto* tabs = shown.view.findChild<QTabWidget*>("ResultTabs");
    tabs->setCurrentIndex(4);
    auto* choice = shown.view.findChild<QComboBox*>("AnalysisDebtChoice");
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 1);
    QCOMPARE(shown.view.selectedDebt(), 1);
    QCOMPARE(shown.view.analysisModel()->index(0, DebtAnalysisModel::PaymentColumn).data().toString(), "$53.00");
    // The window echoing the choice back changes nothing more.
    shown.view.setSelectedDebt(1);
    QCOMPARE(picked.size(), 1);
}

void TestPlanResults::emptyPlanShowsNothing()
{
    ShownView shown;
    shown.view.setPlan(LessonPlan(), 0);
    auto* tabs = shown.view.findChild<QTabWidget*>("ResultTabs");
    QVERIFY(tabs->isVisible());
    DebtPlan empty = LessonPlan();
    empty.Debts.clear();
    shown.view.setPlan(empty, -1);
    QVERIFY(!tabs->isVisible());
    QVERIFY(!shown.view.findChild<QLabel*>("DebtFreeLine")->isVisible());
    QVERIFY(!shown.view.results());
    QCOMPARE(shown.view.selectedDebt(), -1);
    QCOMPARE(shown.strategies->model()->rowCount(), 0);
    shown.view.setSelectedDebt(2);  // nothing to analyse: nothing happens
    QCOMPARE(shown.view.analysisModel()->rowCount(), 0);
}

void TestPlanResults::samePlanIsNotWorkedOutAgain()
{
    ShownView shown;
    shown.view.setPlan(LessonPlan(), 0);
    const auto first = shown.view.results();
    shown.view.setPlan(LessonPlan(), 2);
    QCOMPARE(shown.view.results(), first);
    QCOMPARE(shown.view.selectedDebt(), 2);
    // $50 instead of $25: 47 months, $2,620 of interest.
    shown.view.setPlan(LessonPlan(PlanStrategy::HighestApr, 5000), 2);
    QVERIFY(shown.view.results() != first);
    QCOMPARE(shown.view.results()->Outcome.Months, 47);
    QVERIFY(textOf(shown.view, "DebtFreeLine").startsWith("Debt free in November 2030, in 3 years 11 months"));
}

void TestPlanResults::everyTabNamedAndReachable()
{
    ShownView shown;
    shown.view.setPlan(LessonPlan(), 0);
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
