#pragma once
// What a plan comes to: the debt-free month and totals, what the plan saves, every strategy side
// by side, each debt's outcome, the schedule, the chart and the analysis of the selected debt.
// Each change is worked out once, on a worker thread (QtConcurrent), while the window goes on
// showing the results before it; a change made while one is being worked out waits for it, and
// then that older result is dropped and only the newest change is worked out and shown.
//
// Object names, for tests and tools:
//   PlanResultsView       this view
//   DebtFreeLine          "Debt free in September 2031, in 4 years 9 months", or that it never is
//   PlanTotals            total interest and total paid, or the payments that fall short
//   PlanSaving            what the plan saves, or the monthly amount that would pay it off
//   MinimumsOnlyLine      paying only the minimums, and what the plan saves against it
//   ResultTabs            the tabs below: Strategies, Debts, Schedule, Chart, Analysis
//   StrategyTable         every strategy side by side (click or Enter on a row uses it)
//   StrategyHint          how to use a strategy from the table
//   BtnUseStrategy        uses the strategy of the table's current row
//   DebtOutcomeTable      each debt in the order it is paid off: 1st, 2nd, ..., month, interest,
//                         total paid
//   PlanScheduleTable     month by month, with a subtotal row per calendar year
//   PlanChart             the balances over time
//   AnalysisDebtChoice    the debt the analysis is for
//   AnalysisSummary       the analysed debt in one line
//   AnalysisTable         that debt at $0, $5, $10, $20, $50 and $100 more a month

#include "engine/DebtPlan.h"
#include "planner/results/PlanResults.h"

#include <QFuture>
#include <QWidget>
#include <memory>
#include <optional>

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

    /// Shows the results of `plan` once they are worked out; `selectedDebt` is the list index the
    /// analysis is for, or -1 (then the first debt). A plan without debts shows nothing at once
    /// (the window shows what to do instead). Showing the same plan again works nothing out
    /// again.
    void setPlan(const DebtPlan& plan, int selectedDebt);
    void setSelectedDebt(int listIndex);
    /// The next results shown (those of the plan set next, or already shown) start at the top
    /// of every table, as for a plan just opened; the results of an edited plan keep the place
    /// the user scrolled to.
    void startAtTop();
    /// Whether a strategy may be chosen; not in a read-only plan, where the button is greyed,
    /// the hint says why and a click or Enter on the table chooses nothing.
    void setStrategyChoiceEnabled(bool enabled);

    /// The results shown, or null while there are none. While a newer plan is being worked out
    /// these are the older plan's.
    std::shared_ptr<const PlanResults> results() const { return results_; }
    /// Whether a plan set is still being worked out.
    bool working() const { return runningJob_ != 0; }
    /// The results of the plan set last, waiting for them (and showing them) if they are still
    /// being worked out: for printing, export and tests.
    std::shared_ptr<const PlanResults> waitForResults();

Q_SIGNALS:
    /// New results are shown (null: none).
    void resultsChanged(std::shared_ptr<const quenlow::PlanResults> results);
    /// The user picked this strategy in the comparison ("use it").
    void strategyChosen(quenlow::PlanStrategy strategy);
    /// The user picked another debt to analyse in the Analysis tab.
    void selectedDebtChanged(int listIndex);

private:
    QWidget* buildStrategiesTab();
    QWidget* buildDebtsTab();
    QWidget* buildScheduleTab();
    QWidget* buildAnalysisTab();
    void workOut(const DebtPlan& plan);
    void arrived(std::shared_ptr<const PlanResults> results);
    void showResults(std::shared_ptr<const PlanResults> results);
    void settle();
    void showHeadline();
    void fillDebtChoice();
    void showAnalysis();
    void chooseRow(int row);

    std::shared_ptr<const PlanResults> results_;
    std::optional<DebtPlan> wanted_;  ///< the plan set last; none while it has no debts
    int wantedDebt_ = -1;             ///< the debt set last for the analysis
    int selectedDebt_ = -1;           ///< the debt analysed, -1 while none
    bool startAtTop_ = false;
    int lastJob_ = 0;
    int runningJob_ = 0;  ///< the job being worked out, 0 while none
    QFuture<std::shared_ptr<const PlanResults>> running_;
    // The strategy last asked for and the results it was asked from: a click and the activation
    // that comes with it (a double click, or a style that activates on one click) ask once, also
    // while the plan it asked for is still being worked out.
    PlanStrategy asked_ = PlanStrategy::HighestApr;
    std::weak_ptr<const PlanResults> askedFrom_;

    QWidget* content_ = nullptr;
    QLabel* debtFree_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* saving_ = nullptr;
    QLabel* minimumsOnly_ = nullptr;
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
