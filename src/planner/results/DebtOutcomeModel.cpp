/*
 * Table model listing a plan's debts in the order of Outcome.Debts, read straight from the shared
 * PlanResults given to setResults. Each row maps back to the plan's own debt list through the
 * outcome's ListIndex, both for the name and for ListIndexRole, so a view can act on the plan's
 * debt behind a row. A debt never paid off shows "Never" and a dash instead of totals.
 */
#include "planner/results/DebtOutcomeModel.h"

#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"

namespace quenlow {
namespace {

// data() compares cells against this string by value, so the accessible text says "not known"
// instead of a dash.
const QString NotKnown = QStringLiteral("\u2014");

}  // namespace

DebtOutcomeModel::DebtOutcomeModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void DebtOutcomeModel::setResults(std::shared_ptr<const PlanResults> results)
{
    // Swapping the shared pointer inside a reset is the whole update; the model copies none of the
    // figures.
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

int DebtOutcomeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !results_ ? 0 : int(results_->Outcome.Debts.size());
}

int DebtOutcomeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString DebtOutcomeModel::cellText(int row, int column) const
{
    const DebtOutcome& debt = results_->Outcome.Debts[std::size_t(row)];
    switch (column) {
    case PlaceColumn:
        // The place is the row's position, counted from 1.
        return QString::number(row + 1);
    case NameColumn:
        // Outcome rows are in payoff order, not list order, so the name is looked up through
        // ListIndex in the plan's own list.
        return QString::fromStdString(results_->Plan.Debts[debt.ListIndex].Name);
    case PaidOffColumn:
        // PayoffMonth counts months into the plan; PlanMonthDate turns it into a calendar month
        // from the plan's start.
        return debt.PaidOff ? MonthName(PlanMonthDate(results_->Plan.Start, debt.PayoffMonth)) : QStringLiteral("Never");
    case InterestColumn:
        return debt.PaidOff ? dollarsText(debt.InterestCents) : NotKnown;
    case PaidColumn:
        return debt.PaidOff ? dollarsText(debt.PaidCents) : NotKnown;
    default:
        return {};
    }
}

QVariant DebtOutcomeModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), column);
    case Qt::AccessibleTextRole: {
        const QString text = cellText(index.row(), column);
        return text == NotKnown ? QStringLiteral("not known") : text;
    }
    case Qt::TextAlignmentRole:
        // The numeric columns (place, interest and total paid) align right; the name and the month
        // align left.
        return QVariant::fromValue(Qt::Alignment(column == InterestColumn || column == PaidColumn || column == PlaceColumn
                                                     ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::FontRole:
        return fonts::arial(12);
    case ListIndexRole:
        // The plan-list position of this row's debt, for callers that need the debt itself rather
        // than its display row.
        return qulonglong(results_->Outcome.Debts[std::size_t(index.row())].ListIndex);
    default:
        return {};
    }
}

QVariant DebtOutcomeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const Titles[ColumnCount] = {"Order", "Debt", "Paid off in", "Interest", "Total paid"};
    return QString::fromLatin1(Titles[section]);
}

}  // namespace quenlow
