#include "planner/results/PlanScheduleModel.h"

#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"

namespace quenlow {

PlanScheduleModel::PlanScheduleModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void PlanScheduleModel::setResults(std::shared_ptr<const PlanResults> results)
{
    beginResetModel();
    results_ = std::move(results);
    rows_.clear();
    if (results_) {
        const int months = results_->Outcome.ScheduleMonths;
        rows_.reserve(std::size_t(months + months / 12 + 2));
        int yearStart = 1;
        for (int month = 1; month <= months; ++month) {
            rows_.push_back({RowKind::Month, month, month});
            if (PlanMonthDate(results_->Plan.Start, month).Month == 12 || month == months) {
                rows_.push_back({RowKind::YearSubtotal, yearStart, month});
                yearStart = month + 1;
            }
        }
    }
    endResetModel();
}

int PlanScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int PlanScheduleModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !results_)
        return 0;
    return 1 + ColumnsPerDebt * int(results_->Outcome.Debts.size()) + TotalColumns;
}

PlanScheduleModel::RowKind PlanScheduleModel::rowKind(int row) const
{
    return rows_[std::size_t(row)].kind;
}

QString PlanScheduleModel::cellText(const Row& row, int column) const
{
    const PlanOutcome& outcome = results_->Outcome;
    if (column == 0) {
        const YearMonth first = PlanMonthDate(results_->Plan.Start, row.first);
        return row.kind == RowKind::Month ? MonthName(first) : QStringLiteral("Year %1").arg(first.Year);
    }
    const std::size_t debts = outcome.Debts.size();
    const std::size_t field = std::size_t(column - 1);
    if (field < ColumnsPerDebt * debts) {
        const std::size_t place = field / ColumnsPerDebt;
        const DebtOutcome& debt = outcome.Debts[place];
        if (debt.PaidOff && debt.PayoffMonth < row.first)
            return {};
        if (field % ColumnsPerDebt == 1)
            return dollarsText(outcome.Cell(row.last, place).BalanceCents);
        std::int64_t paid = 0;
        for (int month = row.first; month <= row.last; ++month)
            paid += outcome.Cell(month, place).PaymentCents;
        return dollarsText(paid);
    }
    const std::size_t total = field - ColumnsPerDebt * debts;
    std::int64_t sum = 0;
    if (total == 2) {
        for (std::size_t place = 0; place < debts; ++place)
            sum += outcome.Cell(row.last, place).BalanceCents;
        return dollarsText(sum);
    }
    for (int month = row.first; month <= row.last; ++month)
        for (std::size_t place = 0; place < debts; ++place)
            sum += total == 0 ? outcome.Cell(month, place).PaymentCents : outcome.Cell(month, place).InterestCents;
    return dollarsText(sum);
}

QVariant PlanScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    const bool subtotal = row.kind == RowKind::YearSubtotal;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                     : Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        return fonts::arial(12, subtotal);
    case Qt::BackgroundRole:
        return subtotal ? QVariant(colors::color(colors::ButtonLight)) : QVariant();
    case Qt::ForegroundRole:
        return subtotal ? QVariant(colors::color(colors::Maroon)) : QVariant();
    case RowKindRole:
        return int(row.kind);
    default:
        return {};
    }
}

QString PlanScheduleModel::headerText(int section, QChar separator) const
{
    if (section == 0)
        return QStringLiteral("Month");
    const std::size_t debts = results_->Outcome.Debts.size();
    const std::size_t field = std::size_t(section - 1);
    if (field < ColumnsPerDebt * debts) {
        const Debt& debt = results_->Plan.Debts[results_->Outcome.Debts[field / ColumnsPerDebt].ListIndex];
        return QString::fromStdString(debt.Name) + separator
            + (field % ColumnsPerDebt == 0 ? QStringLiteral("payment") : QStringLiteral("balance"));
    }
    static const char* const Totals[TotalColumns] = {"Total payment", "Total interest", "Total balance"};
    return QString::fromLatin1(Totals[field - ColumnsPerDebt * debts]);
}

QVariant PlanScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !results_ || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // Two lines on screen keep a debt's columns narrow; one line for screen readers.
    if (role == Qt::DisplayRole)
        return headerText(section, QLatin1Char('\n'));
    if (role == Qt::AccessibleTextRole)
        return headerText(section, QLatin1Char(' '));
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace quenlow
