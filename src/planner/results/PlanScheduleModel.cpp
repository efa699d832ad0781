/*
 * Turns a plan's outcome into the rows and columns of its schedule table, reading every cell only
 * when it is asked for. setResults resets the model, decides whether an extra-payment column comes
 * after the month column, and gives the base class the month count with a rule that marks December
 * months as the ends of years. cellText and headerText share one column layout: the month, the
 * optional extra column, three columns per debt in the outcome's order, then three total columns.
 * Payments and interest are summed over a row's months, while balances come from its last month.
 */
#include "planner/results/PlanScheduleModel.h"

#include "engine/PlanScheduleCsv.h"
#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "toolkit/MoneyDisplay.h"

namespace quenlow {
namespace {

// The figures of a debt's columns and of the totals' columns, in order.
enum Field { Payment, Interest, Balance };
// Field's order and the modulo arithmetic in cellText and the FieldNames table in headerText all
// depend on both counts being 3, so changing either constant stops the build here.
static_assert(PlanScheduleModel::ColumnsPerDebt == 3 && PlanScheduleModel::TotalColumns == 3);

}  // namespace

PlanScheduleModel::PlanScheduleModel(QObject* parent)
    : ScheduleTableModel(12, parent)
{
}

void PlanScheduleModel::setResults(std::shared_ptr<const PlanResults> results)
{
    beginResetModel();
    results_ = std::move(results);
    // firstFigure_ is the only input to the column layout besides the debt count, and it is set
    // only here, inside the reset.
    firstFigure_ = results_ && ScheduleHasExtras(results_->Outcome) ? 2 : 1;
    if (results_) {
        const YearMonth start = results_->Plan.Start;
        // A plan month whose calendar month is December ends a year: a plan starting in October
        // (month 1) gets its first year end at month 3.
        setRows(results_->Outcome.ScheduleMonths, [start](int month) { return PlanMonthDate(start, month).Month == 12; },
                false);
    } else {
        // With no results there are no rows, and columnCount returns 0, so cellText and headerText
        // never see a null results_.
        setRows(0, [](int) { return false; }, false);
    }
    endResetModel();
}

int PlanScheduleModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !results_)
        return 0;
    // Two debts without extras: 1 + 3 * 2 + 3 = 10 columns; with extras, 11.
    return firstFigure_ + ColumnsPerDebt * int(results_->Outcome.Debts.size()) + TotalColumns;
}

QString PlanScheduleModel::cellText(const Row& row, int column) const
{
    const PlanOutcome& outcome = results_->Outcome;
    if (column == 0) {
        // Month rows and subtotal rows are both dated by their first month, so a year row is named
        // by the year of the month it starts on.
        const YearMonth first = PlanMonthDate(results_->Plan.Start, row.first);
        return row.kind == RowKind::Month ? MonthName(first) : QStringLiteral("Year %1").arg(first.Year);
    }
    if (column < firstFigure_) {
        std::int64_t extra = 0;
        // Summed over the row's months, so a year row shows that year's extras; a zero total
        // leaves the cell blank.
        for (int month = row.first; month <= row.last; ++month)
            extra += ExtraInMonth(outcome, month);
        return extra == 0 ? QString() : dollarsText(extra);
    }
    const std::size_t debts = outcome.Debts.size();
    const std::size_t index = std::size_t(column - firstFigure_);
    const bool ofADebt = index < ColumnsPerDebt * debts;
    // With firstFigure_ 1 and two debts, column 5 gives index 4, debt 1, Interest; column 7 gives
    // index 6, which is past the 6 debt columns, so 0 % 3 is Payment of the totals.
    const Field field = Field((ofADebt ? index : index - ColumnsPerDebt * debts) % ColumnsPerDebt);
    // The places summed: one debt's, or every debt's for the totals.
    std::size_t from = 0, to = debts;
    if (ofADebt) {
        from = index / ColumnsPerDebt;
        to = from + 1;
        const DebtOutcome& debt = outcome.Debts[from];
        // Blank only for rows that start after the payoff month, so the row holding the payoff
        // month still shows that debt's figures.
        if (debt.PaidOff && debt.PayoffMonth < row.first)
            return {};
    }
    std::int64_t sum = 0;
    for (std::size_t place = from; place < to; ++place) {
        // The balance is taken at the row's last month, so a year row shows the balance the year
        // ends on rather than a sum.
        if (field == Balance) {
            sum += outcome.Cell(row.last, place).BalanceCents;
            continue;
        }
        for (int month = row.first; month <= row.last; ++month) {
            const PlanCell& cell = outcome.Cell(month, place);
            sum += field == Payment ? cell.PaymentCents : cell.InterestCents;
        }
    }
    return dollarsText(sum);
}

QString PlanScheduleModel::headerText(int section, QChar separator) const
{
    if (section == 0)
        return QStringLiteral("Month");
    if (section < firstFigure_)
        return QStringLiteral("Extra") + separator + QStringLiteral("payment");
    static const char* const FieldNames[ColumnsPerDebt] = {"payment", "interest", "balance"};
    const std::size_t debts = results_->Outcome.Debts.size();
    const std::size_t index = std::size_t(section - firstFigure_);
    if (index < ColumnsPerDebt * debts) {
        // Column order follows the outcome's debts, and ListIndex maps each back to the plan's
        // list for its name.
        const Debt& debt = results_->Plan.Debts[results_->Outcome.Debts[index / ColumnsPerDebt].ListIndex];
        return QString::fromStdString(debt.Name) + separator + QString::fromLatin1(FieldNames[index % ColumnsPerDebt]);
    }
    return QStringLiteral("Total ") + QString::fromLatin1(FieldNames[(index - ColumnsPerDebt * debts) % ColumnsPerDebt]);
}

}  // namespace quenlow
