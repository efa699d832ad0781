#pragma once
// What a plan comes to, worked out again on every change: the debt-free month and totals, what
// the plan saves, every strategy side by side, each debt's outcome, the schedule, the chart and
// the analysis of the selected debt.
//
// Object names, for tests and tools:
//   PlanResultsView       this view
//   DebtFreeLine          "Debt free in September 2031, in 4 years 9 months", or that it never is
//   PlanTotals            total interest and total paid, or the payments that fall short
//   PlanSaving            what the plan saves, or the monthly amount that would pay it off
//   ResultTabs            the tabs below: Strategies, Debts, Schedule, Chart, Analysis
//   StrategyTable         every strategy side by side (click or Enter on a row uses it)
//   StrategyHint          how to use a strategy from the table
//   BtnUseStrategy        uses the strategy of the table's current row
//   DebtOutcomeTable      each debt in plan order: paid off in, interest, total paid
//   PlanScheduleTable     month by month, with a subtotal row per calendar year
//   PlanChart             the balances over time
//   AnalysisDebtChoice    the debt the analysis is for
//   AnalysisSummary       the analysed debt in one line
//   AnalysisTable         that debt at $0, $5, $10, $20, $50 and $100 more a month

#include "engine/DebtPlan.h"
#include "planner/results/PlanResults.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace quenlow {

class DebtAnalysisModel;
class DebtOutcomeModel;
class PlanChart;
class PlanScheduleModel;
class StrategyComparisonModel;

class PlanResultsView : public QWidget {
    Q_OBJECT
public:
    explicit PlanResultsView(QWidget* parent = nullptr);
    ~PlanResultsView() override;

    /// Shows the results of `plan`; `selectedDebt` is the list index the analysis is for, or -1
    /// (then the first debt). A plan without debts shows nothing (the window shows what to do
    /// instead). Showing the same plan again works nothing out again.
    void setPlan(const DebtPlan& plan, int selectedDebt);
    void setSelectedDebt(int listIndex);
    /// Whether a strategy may be chosen; not in a read-only plan, where the button is greyed,
    /// the hint says why and a click or Enter on the table chooses nothing.
    void setStrategyChoiceEnabled(bool enabled);

    /// The results shown, or null while the plan has no debts.
    std::shared_ptr<const PlanResults> results() const { return results_; }
    /// The list index the analysis is for, or -1 while there is none.
    int selectedDebt() const { return selectedDebt_; }

    StrategyComparisonModel* strategyModel() const { return strategyModel_; }
    DebtOutcomeModel* debtModel() const { return debtModel_; }
    PlanScheduleModel* scheduleModel() const { return scheduleModel_; }
    DebtAnalysisModel* analysisModel() const { return analysisModel_; }

Q_SIGNALS:
    /// The user picked this strategy in the comparison ("use it").
    void strategyChosen(quenlow::PlanStrategy strategy);
    /// The user picked another debt to analyse in the Analysis tab.
    void selectedDebtChanged(int listIndex);

private:
    QWidget* buildStrategiesTab();
    QWidget* buildDebtsTab();
    QWidget* buildScheduleTab();
    QWidget* buildAnalysisTab();
    void showHeadline();
    void fillDebtChoice();
    void showAnalysis();
    void chooseRow(int row);

    std::shared_ptr<const PlanResults> results_;
    std::shared_ptr<const PlanResults> charted_;
    int selectedDebt_ = -1;

    QWidget* content_ = nullptr;
    QLabel* debtFree_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* saving_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* strategyTable_ = nullptr;
    QPushButton* useStrategy_ = nullptr;
    QLabel* strategyHint_ = nullptr;
    bool strategyChoice_ = true;
    QTableView* debtTable_ = nullptr;
    QTableView* scheduleTable_ = nullptr;
    PlanChart* chart_ = nullptr;
    QComboBox* debtChoice_ = nullptr;
    QLabel* analysisSummary_ = nullptr;
    QTableView* analysisTable_ = nullptr;

    StrategyComparisonModel* strategyModel_ = nullptr;
    DebtOutcomeModel* debtModel_ = nullptr;
    PlanScheduleModel* scheduleModel_ = nullptr;
    DebtAnalysisModel* analysisModel_ = nullptr;
};

}  // namespace quenlow
