#include "planner/results/PlanResultsView.h"

#include "engine/DebtFields.h"
#include "planner/results/DebtAnalysisModel.h"
#include "planner/results/DebtOutcomeModel.h"
#include "planner/chart/PlanChart.h"
#include "planner/results/PlanScheduleModel.h"
#include "planner/results/PlanWords.h"
#include "planner/results/StrategyComparisonModel.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/PlainControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace quenlow {
namespace {

constexpr int Spacing = 8;
constexpr int RowHeight = 20;
constexpr int MonthColumnWidth = 120;
constexpr int ScheduleColumnWidth = 96;
const QString ChoiceHint = QStringLiteral("Click a strategy, or press Enter on it, to use it for this plan.");

// A line of words; a screen reader reads its text as its name, so it is given no other.
QLabel* headlineLabel(const char* name, const QString& description, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleDescription(description);
    label->setFont(font);
    label->setWordWrap(true);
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
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(RowHeight);
    table->horizontalHeader()->setFont(fonts::arial(12, true));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The header's viewport is an object of its own to assistive tools: named, it is not blank.
    table->horizontalHeader()->viewport()->setAccessibleName(QStringLiteral("Column names"));
    return table;
}

// Enter or Return on the table's current row, which a QTableView would otherwise only pass on.
class EnterKeyFilter final : public QObject {
public:
    EnterKeyFilter(QObject* parent, std::function<void()> onEnter)
        : QObject(parent), onEnter_(std::move(onEnter))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                onEnter_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onEnter_;
};

}  // namespace

PlanResultsView::PlanResultsView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlanResultsView"));
    setAccessibleName(QStringLiteral("Results"));
    setFont(fonts::arial(12));

    strategyModel_ = new StrategyComparisonModel(this);
    debtModel_ = new DebtOutcomeModel(this);
    scheduleModel_ = new PlanScheduleModel(this);
    analysisModel_ = new DebtAnalysisModel(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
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
    layout->addSpacing(Spacing / 2);

    tabs_ = new QTabWidget(content_);
    tabs_->setObjectName(QStringLiteral("ResultTabs"));
    tabs_->setAccessibleName(QStringLiteral("Results"));
    tabs_->addTab(buildStrategiesTab(), QStringLiteral("Strategies"));
    tabs_->addTab(buildDebtsTab(), QStringLiteral("Debts"));
    tabs_->addTab(buildScheduleTab(), QStringLiteral("Schedule"));
    chart_ = new PlanChart(tabs_);
    chart_->setObjectName(QStringLiteral("PlanChart"));
    tabs_->addTab(chart_, QStringLiteral("Chart"));
    tabs_->addTab(buildAnalysisTab(), QStringLiteral("Analysis"));
    layout->addWidget(tabs_, 1);

    content_->hide();
}

PlanResultsView::~PlanResultsView() = default;

QWidget* PlanResultsView::buildStrategiesTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    strategyTable_ = resultTable("StrategyTable", QStringLiteral("Strategies side by side"),
                                 QStringLiteral("Each payoff strategy's debt-free month and total interest, the best "
                                                "marked; Enter or a click uses the strategy of a row"),
                                 strategyModel_, page);
    QHeaderView* columns = strategyTable_->horizontalHeader();
    columns->setSectionResizeMode(StrategyComparisonModel::StrategyColumn, QHeaderView::ResizeToContents);
    layout->addWidget(strategyTable_, 1);

    auto* row = new QHBoxLayout;
    strategyHint_ = new QLabel(ChoiceHint, page);
    strategyHint_->setObjectName(QStringLiteral("StrategyHint"));
    row->addWidget(strategyHint_, 1);
    useStrategy_ = new QPushButton(QStringLiteral("Use this strategy"), page);
    useStrategy_->setObjectName(QStringLiteral("BtnUseStrategy"));
    useStrategy_->setFont(fonts::arial(12, true));
    useStrategy_->setAutoDefault(false);
    useStrategy_->setAccessibleName(QStringLiteral("Use this strategy"));
    useStrategy_->setAccessibleDescription(QStringLiteral("Uses the strategy of the selected row for this plan"));
    row->addWidget(useStrategy_);
    layout->addLayout(row);

    connect(strategyTable_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { chooseRow(index.row()); });
    strategyTable_->installEventFilter(
        new EnterKeyFilter(strategyTable_, [this] { chooseRow(strategyTable_->currentIndex().row()); }));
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
    debtTable_->horizontalHeader()->setSectionResizeMode(DebtOutcomeModel::PlaceColumn, QHeaderView::ResizeToContents);
    layout->addWidget(debtTable_, 1);
    return page;
}

QWidget* PlanResultsView::buildScheduleTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    scheduleTable_ = resultTable("PlanScheduleTable", QStringLiteral("Schedule"),
                                 QStringLiteral("One row per month with each debt's payment and balance and the "
                                                "month's totals, a subtotal row after each year"),
                                 scheduleModel_, page);
    // A hundred debts make two hundred columns: fixed widths, so a new plan measures no cell.
    QHeaderView* columns = scheduleTable_->horizontalHeader();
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
    auto* caption = new QLabel(QStringLiteral("Debt:"), page);
    debtChoice_ = new QComboBox(page);
    debtChoice_->setObjectName(QStringLiteral("AnalysisDebtChoice"));
    debtChoice_->setAccessibleName(QStringLiteral("Debt to analyse"));
    debtChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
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

    connect(debtChoice_, &QComboBox::activated, this, [this](int item) {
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
    if (plan.Debts.empty()) {
        results_.reset();
        selectedDebt_ = -1;
        strategyModel_->setResults(nullptr);
        debtModel_->setResults(nullptr);
        scheduleModel_->setResults(nullptr);
        analysisModel_->setDebt(std::nullopt);
        debtChoice_->clear();
        content_->hide();
        return;
    }
    if (!results_ || results_->Plan != plan) {
        const bool sameDebts = results_ && results_->Plan.Debts == plan.Debts;
        results_ = WorkOutResults(plan);
        strategyModel_->setResults(results_);
        debtModel_->setResults(results_);
        scheduleModel_->setResults(results_);
        chart_->setPlan(results_->Plan, results_->Outcome, results_->Alone);
        // What the chart was handed stays alive until it is handed the next plan, even while an
        // empty plan shows nothing.
        charted_ = results_;
        showHeadline();
        // The strategy in use is the current row, so the button and Enter start from it.
        const int inUse = int(std::find(AllStrategies.begin(), AllStrategies.end(), plan.Strategy) - AllStrategies.begin());
        strategyTable_->setCurrentIndex(strategyModel_->index(inUse, 0));
        if (!sameDebts) {
            fillDebtChoice();
            selectedDebt_ = -2;  // analysed again below whatever the index
        }
    }
    content_->show();
    setSelectedDebt(selectedDebt);
}

void PlanResultsView::setSelectedDebt(int listIndex)
{
    if (!results_)
        return;
    const int count = int(results_->Plan.Debts.size());
    if (listIndex < 0 || listIndex >= count)
        listIndex = 0;
    if (listIndex == selectedDebt_)
        return;
    selectedDebt_ = listIndex;
    debtChoice_->setCurrentIndex(listIndex);
    showAnalysis();
}

void PlanResultsView::showHeadline()
{
    const PlanHeadline headline = HeadlineOf(*results_);
    debtFree_->setText(headline.DebtFree);
    setTextColor(debtFree_, colors::color(results_->Outcome.PaysOff ? colors::DarkBlue : colors::Maroon));
    totals_->setText(headline.Totals);
    saving_->setText(headline.Saving);
    saving_->setVisible(!headline.Saving.isEmpty());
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
    const Debt& debt = results_->Plan.Debts[std::size_t(selectedDebt_)];
    analysisModel_->setDebt(debt);
    analysisSummary_->setText(QStringLiteral("%1 on its own: %2 owed at %3% APR, paying %4 a month, and with more each month")
                                  .arg(QString::fromStdString(debt.Name), dollarText(double(debt.BalanceCents) / 100.0),
                                       QString::fromStdString(PercentText(debt.AprHundredths)),
                                       dollarText(double(debt.MonthlyPaymentCents) / 100.0)));
}

void PlanResultsView::setStrategyChoiceEnabled(bool enabled)
{
    strategyChoice_ = enabled;
    useStrategy_->setEnabled(enabled);
    strategyHint_->setText(enabled ? ChoiceHint : QStringLiteral("This plan is read-only: its strategy cannot be changed here."));
}

void PlanResultsView::chooseRow(int row)
{
    if (!strategyChoice_ || !results_ || row < 0 || row >= strategyModel_->rowCount())
        return;
    const PlanStrategy strategy = strategyModel_->strategyAt(row);
    // The strategy in use is chosen already; the window answers a choice with a new plan, so the
    // second click of a double click finds it in use.
    if (strategy == results_->Plan.Strategy)
        return;
    Q_EMIT strategyChosen(strategy);
}

}  // namespace quenlow
