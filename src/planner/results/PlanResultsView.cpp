/*
 * Shows a plan's results: a headline of lines above five tabs of strategies, debts, schedule,
 * chart and a per-debt analysis. setPlan works the plan out on a worker thread through
 * QtConcurrent, one job at a time, and arrived drops any result whose plan is no longer the one
 * wanted; waitForResults finishes that work on the caller's thread. showResults hands one shared
 * PlanResults pointer to every model and the chart, then settle applies the wanted debt and any
 * pending scroll to the top. The user's choices leave as selectedDebtChanged and strategyChosen
 * signals rather than changing the plan here.
 */
#include "planner/results/PlanResultsView.h"

#include "planner/results/DebtAnalysisModel.h"
#include "planner/results/DebtOutcomeModel.h"
#include "planner/chart/PlanChart.h"
#include "planner/results/PlanScheduleModel.h"
#include "planner/results/PlanWords.h"
#include "planner/results/StrategyComparisonModel.h"
#include "planner/results/WrappedHeader.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/PlainControls.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>

namespace quenlow {
namespace {

constexpr int Spacing = 8;
// Row height of every result table, fixed so that nothing is measured on a reset.
constexpr int RowHeight = 20;
// Width given to the schedule's first column after each reset.
constexpr int MonthColumnWidth = 120;
// Default width of every other schedule column.
constexpr int ScheduleColumnWidth = 96;
// Put back by setStrategyChoiceEnabled(true) in place of the read-only wording.
const QString ChoiceHint = QStringLiteral("Click a strategy, or press Enter on it, to use it for this plan.");

// A line of words; a screen reader reads its text as its name, so it is given no other.
QLabel* headlineLabel(const char* name, const QString& description, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleDescription(description);
    label->setFont(font);
    label->setWordWrap(true);
    // Mouse selection lets the figures be copied while the text stays uneditable.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A read-only table in the look of the Details window's schedule: whole rows, fixed row height,
// nothing measured on a reset.
QTableView* resultTable(const char* name, const QString& accessibleName, const QString& description,
                        QAbstractItemModel* model, QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setAccessibleDescription(description);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves focus out of the table instead of stepping from cell to cell.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(RowHeight);
    table->horizontalHeader()->setFont(fonts::arial(12, true));
    // Columns share the width evenly; the tab builders switch single columns to ResizeToContents.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The header's viewport is an object of its own to assistive tools: named, it is not blank.
    table->horizontalHeader()->viewport()->setAccessibleName(QStringLiteral("Column names"));
    return table;
}

}  // namespace

PlanResultsView::PlanResultsView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlanResultsView"));
    setAccessibleName(QStringLiteral("Results"));
    setFont(fonts::arial(12));

    // All four models are children of the view, and showResults feeds them the same shared
    // results.
    strategyModel_ = new StrategyComparisonModel(this);
    debtModel_ = new DebtOutcomeModel(this);
    scheduleModel_ = new PlanScheduleModel(this);
    analysisModel_ = new DebtAnalysisModel(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Everything sits in content_, which stays hidden until results exist, so a plan with no debts
    // leaves the view blank.
    content_ = new QWidget(this);
    outer->addWidget(content_);
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing / 2);

    debtFree_ = headlineLabel("DebtFreeLine", QStringLiteral("When the plan makes you debt free"), fonts::arial(18, true), content_);
    totals_ = headlineLabel("PlanTotals", QStringLiteral("What the plan costs"), fonts::arial(12, true), content_);
    saving_ = headlineLabel("PlanSaving", QStringLiteral("What the plan saves"), fonts::arial(12, true), content_);
    layout->addWidget(debtFree_);
    layout->addWidget(totals_);
    layout->addWidget(saving_);
    minimumsOnly_ = headlineLabel("MinimumsOnlyLine", QStringLiteral("What the plan saves against paying only the minimums"),
                                  fonts::arial(12, true), content_);
    layout->addWidget(minimumsOnly_);
    layout->addSpacing(Spacing / 2);

    tabs_ = new QTabWidget(content_);
    tabs_->setObjectName(QStringLiteral("ResultTabs"));
    tabs_->setAccessibleName(QStringLiteral("Results"));
    // The tab order is fixed: strategies, debts, schedule, chart, analysis. The & letters give
    // each tab its keyboard shortcut.
    tabs_->addTab(buildStrategiesTab(), QStringLiteral("&Strategies"));
    tabs_->addTab(buildDebtsTab(), QStringLiteral("De&bts"));
    tabs_->addTab(buildScheduleTab(), QStringLiteral("S&chedule"));
    chart_ = new PlanChart(tabs_);
    chart_->setObjectName(QStringLiteral("PlanChart"));
    tabs_->addTab(chart_, QStringLiteral("C&hart"));
    tabs_->addTab(buildAnalysisTab(), QStringLiteral("&Analysis"));
    layout->addWidget(tabs_, 1);

    content_->hide();
}

PlanResultsView::~PlanResultsView()
{
    // A plan still being worked out holds only its own copy of the plan: it may finish after
    // the view is gone; its result is not waited for.
}

QWidget* PlanResultsView::buildStrategiesTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    strategyTable_ = resultTable("StrategyTable", QStringLiteral("Strategies side by side"),
                                 QStringLiteral("Each payoff strategy's debt-free month and total interest, what it "
                                                "saves or costs against the one in use, the best marked; Enter or a "
                                                "click uses the strategy of a row"),
                                 strategyModel_, page);
    QHeaderView* columns = strategyTable_->horizontalHeader();
    // The strategy and comparison columns fit their text; the other columns stretch.
    columns->setSectionResizeMode(StrategyComparisonModel::StrategyColumn, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(StrategyComparisonModel::AgainstColumn, QHeaderView::ResizeToContents);
    layout->addWidget(strategyTable_, 1);

    auto* row = new QHBoxLayout;
    strategyHint_ = new QLabel(ChoiceHint, page);
    strategyHint_->setObjectName(QStringLiteral("StrategyHint"));
    row->addWidget(strategyHint_, 1);
    useStrategy_ = new QPushButton(QStringLiteral("&Use this strategy"), page);
    useStrategy_->setObjectName(QStringLiteral("BtnUseStrategy"));
    useStrategy_->setFont(fonts::arial(12, true));
    // Not auto-default, so the button never becomes the default button when it takes focus.
    useStrategy_->setAutoDefault(false);
    useStrategy_->setAccessibleName(QStringLiteral("Use this strategy"));
    useStrategy_->setAccessibleDescription(QStringLiteral("Uses the strategy of the selected row for this plan"));
    row->addWidget(useStrategy_);
    layout->addLayout(row);

    // A click and an activation both go through chooseRow, whose checks ignore the strategy in use
    // and one already asked for.
    connect(strategyTable_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { chooseRow(index.row()); });
    // Enter or Return on a row activates it, as a double click does.
    connect(strategyTable_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { chooseRow(index.row()); });
    // With no current index the row is -1, which chooseRow rejects.
    connect(useStrategy_, &QPushButton::clicked, this, [this] { chooseRow(strategyTable_->currentIndex().row()); });
    return page;
}

QWidget* PlanResultsView::buildDebtsTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    debtTable_ = resultTable("DebtOutcomeTable", QStringLiteral("Each debt"),
                             QStringLiteral("The debts in the order the plan pays them off: the month each is paid "
                                            "off, its interest and its total paid"),
                             debtModel_, page);
    // The place column fits its numbers.
    debtTable_->horizontalHeader()->setSectionResizeMode(DebtOutcomeModel::PlaceColumn, QHeaderView::ResizeToContents);
    layout->addWidget(debtTable_, 1);
    return page;
}

QWidget* PlanResultsView::buildScheduleTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    scheduleTable_ = resultTable("PlanScheduleTable", QStringLiteral("Schedule"),
                                 QStringLiteral("One row per month with each debt's payment, interest and balance "
                                                "and the month's totals, a subtotal row after each year"),
                                 scheduleModel_, page);
    // Long debt names wrap in the column names (the whole name in their tooltip).
    auto* header = new WrappedHeader(scheduleTable_);
    header->setFont(scheduleTable_->horizontalHeader()->font());
    header->setSectionsClickable(true);  // as a table's own header
    header->setHighlightSections(true);
    header->viewport()->setAccessibleName(QStringLiteral("Column names"));
    scheduleTable_->setHorizontalHeader(header);
    // A hundred debts make three hundred columns: fixed widths, so a new plan measures no cell.
    QHeaderView* columns = scheduleTable_->horizontalHeader();
    // Interactive keeps columns at fixed widths the user can drag, in place of the Stretch mode
    // that resultTable set.
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultSectionSize(ScheduleColumnWidth);
    columns->setMinimumSectionSize(48);
    scheduleTable_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(scheduleTable_, 1);
    connect(scheduleModel_, &QAbstractItemModel::modelReset, this,
            [columns] { columns->resizeSection(0, MonthColumnWidth); });
    return page;
}

QWidget* PlanResultsView::buildAnalysisTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("De&bt:"), page);
    debtChoice_ = new QComboBox(page);
    debtChoice_->setObjectName(QStringLiteral("AnalysisDebtChoice"));
    debtChoice_->setAccessibleName(QStringLiteral("Debt to analyse"));
    debtChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The buddy makes the caption's shortcut move focus to the list.
    caption->setBuddy(debtChoice_);
    row->addWidget(caption);
    row->addWidget(debtChoice_);
    row->addStretch(1);
    layout->addLayout(row);

    analysisSummary_ = headlineLabel("AnalysisSummary", QStringLiteral("The debt analysed"), fonts::arial(12, true), page);
    layout->addWidget(analysisSummary_);
    analysisTable_ = resultTable("AnalysisTable", QStringLiteral("Debt analysis"),
                                 QStringLiteral("The debt on its own at its monthly payment and at $5, $10, $20, $50 "
                                                "and $100 more a month: months, interest and what each saves"),
                                 analysisModel_, page);
    layout->addWidget(analysisTable_, 1);

    // activated fires only on the user's choices, not on setCurrentIndex, so setSelectedDebt
    // setting the list never echoes back as selectedDebtChanged.
    connect(debtChoice_, &QComboBox::activated, this, [this](int item) {
        // Item data is the debt's plan-list index, as fillDebtChoice stores it.
        const int listIndex = debtChoice_->itemData(item).toInt();
        if (listIndex == selectedDebt_)
            return;
        setSelectedDebt(listIndex);
        Q_EMIT selectedDebtChanged(listIndex);
    });
    return page;
}

void PlanResultsView::setPlan(const DebtPlan& plan, int selectedDebt)
{
    // Stored first, so the debt choice applies whenever these or later results are shown.
    wantedDebt_ = selectedDebt;
    // A plan with no debts has no results: the view is cleared, and a job still running is dropped
    // when it arrives, because wanted_ is then empty.
    if (plan.Debts.empty()) {
        wanted_.reset();
        showResults(nullptr);
        return;
    }
    wanted_ = plan;
    // The plan already shown needs no work; only the debt choice and any pending scroll are
    // applied.
    if (results_ && results_->Plan == plan) {
        settle();
        return;
    }
    // One plan is worked out at a time; a newer one waits for it (see arrived).
    if (runningJob_ == 0)
        workOut(plan);
}

void PlanResultsView::startAtTop()
{
    // The flag waits for settle; it is applied at once only when the results shown already belong
    // to the wanted plan.
    startAtTop_ = true;
    if (results_ && wanted_ && results_->Plan == *wanted_)
        settle();
}

void PlanResultsView::workOut(const DebtPlan& plan)
{
    // Job numbers only grow, so a watcher can tell whether its job is still the one running; a
    // runningJob_ of 0 means no job is running.
    const int job = ++lastJob_;
    runningJob_ = job;
    // One watcher per job, deleted once it fires, so an old watcher never reports a newer job.
    auto* watcher = new QFutureWatcher<std::shared_ptr<const PlanResults>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, job] {
        watcher->deleteLater();
        // A job whose result was already taken by waitForResults is done with.
        if (job != runningJob_)
            return;
        runningJob_ = 0;
        arrived(watcher->result());
    });
    // WorkOutResults gets its own copy of the plan, since QtConcurrent::run copies its arguments.
    running_ = QtConcurrent::run(&WorkOutResults, plan);
    watcher->setFuture(running_);
}

std::shared_ptr<const PlanResults> PlanResultsView::waitForResults()
{
    // At most twice: an older plan's result, then the newest plan's.
    while (runningJob_ != 0) {
        // Blocks the caller until the job ends. arrived may start the newest plan's job, which
        // makes the loop run once more.
        running_.waitForFinished();
        // Cleared before arrived, so this job's watcher, when it fires later, finds a different
        // runningJob_ and does nothing.
        runningJob_ = 0;
        arrived(running_.result());
    }
    return results_;
}

void PlanResultsView::arrived(std::shared_ptr<const PlanResults> results)
{
    if (!wanted_)
        return;  // the plan lost its debts meanwhile
    // Plan equality alone decides whether a result is shown.
    if (results->Plan == *wanted_) {
        showResults(std::move(results));
        return;
    }
    // An older change's results: dropped, and the newest change worked out unless it is the
    // plan shown already.
    if (!results_ || results_->Plan != *wanted_)
        workOut(*wanted_);
}

void PlanResultsView::showResults(std::shared_ptr<const PlanResults> results)
{
    // Worked out before results_ is replaced. When the debts are unchanged, the debt list and the
    // debt analysed are kept as they are.
    const bool sameDebts = results_ && results && results_->Plan.Debts == results->Plan.Debts;
    results_ = std::move(results);
    strategyModel_->setResults(results_);
    debtModel_->setResults(results_);
    scheduleModel_->setResults(results_);
    chart_->setResults(results_);
    // With no results every model is emptied, the analysis is cleared and the content is hidden;
    // resultsChanged is still emitted, with null.
    if (!results_) {
        // -1 matches no debt, so the next results are analysed afresh.
        selectedDebt_ = -1;
        analysisModel_->setDebt(std::nullopt);
        debtChoice_->clear();
        content_->hide();
        Q_EMIT resultsChanged(results_);
        return;
    }
    showHeadline();
    // The strategy in use is the current row, so the button and Enter start from it.
    const PlanStrategy inUse = results_->Plan.Strategy;
    const int inUseRow = int(std::find(AllStrategies.begin(), AllStrategies.end(), inUse) - AllStrategies.begin());
    // The row taken is the strategy's position in AllStrategies.
    strategyTable_->setCurrentIndex(strategyModel_->index(inUseRow, 0));
    if (!sameDebts) {
        fillDebtChoice();
        // setSelectedDebt clamps to 0 or more, so -2 never matches its same-debt check and the
        // analysis is redone.
        selectedDebt_ = -2;  // analysed again below whatever the index
    }
    content_->show();
    // Runs after the headline and the models are filled, so the wanted debt and the scroll reset
    // act on the new results.
    settle();
    Q_EMIT resultsChanged(results_);
}

// What is asked of the results shown besides the plan: the debt analysed, and the place in the
// tables for a plan just opened.
void PlanResultsView::settle()
{
    setSelectedDebt(wantedDebt_);
    if (!startAtTop_)
        return;
    startAtTop_ = false;
    // Every table is scrolled back to its first row and first column.
    for (QTableView* table : {strategyTable_, debtTable_, scheduleTable_, analysisTable_}) {
        table->verticalScrollBar()->setValue(0);
        table->horizontalScrollBar()->setValue(0);
    }
}

void PlanResultsView::setSelectedDebt(int listIndex)
{
    // Stored even with no results yet, so that settle applies it once they arrive.
    wantedDebt_ = listIndex;
    if (!results_)
        return;
    const int count = int(results_->Plan.Debts.size());
    // An index out of range falls back to the first debt: with three debts, both -1 and 5 select
    // index 0.
    if (listIndex < 0 || listIndex >= count)
        listIndex = 0;
    if (listIndex == selectedDebt_)
        return;
    selectedDebt_ = listIndex;
    // Combo items are in plan-list order, so the list index is also the combo index;
    // setCurrentIndex does not emit activated.
    debtChoice_->setCurrentIndex(listIndex);
    showAnalysis();
}

void PlanResultsView::showHeadline()
{
    // Reads results_, which showResults has already checked is not null.
    const PlanHeadline headline = HeadlineOf(*results_);
    debtFree_->setText(headline.DebtFree);
    // Dark blue for a plan that pays off, maroon for one that never does.
    setTextColor(debtFree_, colors::color(results_->Outcome.PaysOff ? colors::DarkBlue : colors::Maroon));
    totals_->setText(headline.Totals);
    saving_->setText(headline.Saving);
    // The saving line is hidden, not left blank, when it has nothing to say.
    saving_->setVisible(!headline.Saving.isEmpty());
    minimumsOnly_->setText(headline.MinimumsOnly);
}

void PlanResultsView::fillDebtChoice()
{
    debtChoice_->clear();
    const std::vector<Debt>& debts = results_->Plan.Debts;
    for (std::size_t i = 0; i < debts.size(); ++i)
        debtChoice_->addItem(QString::fromStdString(debts[i].Name), int(i));
}

void PlanResultsView::showAnalysis()
{
    // selectedDebt_ is in range here, because setSelectedDebt clamps it before calling.
    const Debt& debt = results_->Plan.Debts[std::size_t(selectedDebt_)];
    // The analysis runs the debt on its own from the plan's start month.
    analysisModel_->setDebt(debt, results_->Plan.Start);
    // A promotional rate is named, as the figures below follow it.
    const QString promo = debt.PromoUntil ? QStringLiteral(" (%1 until %2)").arg(aprText(debt.PromoAprHundredths), MonthName(*debt.PromoUntil))
                                          : QString();
    analysisSummary_->setText(QStringLiteral("%1 on its own: %2 owed at %3 APR%4, paying %5 a month, and with more each month")
                                  .arg(QString::fromStdString(debt.Name), dollarsText(debt.BalanceCents),
                                       aprText(debt.AprHundredths), promo, dollarsText(debt.MonthlyPaymentCents)));
}

void PlanResultsView::setStrategyChoiceEnabled(bool enabled)
{
    // strategyChoice_ is also checked in chooseRow, so clicks and Enter on the table are refused
    // as well as the button.
    strategyChoice_ = enabled;
    useStrategy_->setEnabled(enabled);
    strategyHint_->setText(enabled ? ChoiceHint : QStringLiteral("This plan is read-only: its strategy cannot be changed here."));
}

void PlanResultsView::chooseRow(int row)
{
    // Refuses a choice while the plan is read-only, while there are no results, or for a row
    // outside the model, such as -1 when no row is current.
    if (!strategyChoice_ || !results_ || row < 0 || row >= strategyModel_->rowCount())
        return;
    const PlanStrategy strategy = strategyModel_->strategyAt(row);
    // The strategy in use is chosen already; the window answers a choice with a new plan, so the
    // second click of a double click finds it in use.
    if (strategy == results_->Plan.Strategy || (strategy == asked_ && askedFrom_.lock() == results_))
        return;
    // Kept with a weak pointer to the results shown, so the same choice is refused again only
    // until new results replace them.
    asked_ = strategy;
    askedFrom_ = results_;
    Q_EMIT strategyChosen(strategy);
}

}  // namespace quenlow
