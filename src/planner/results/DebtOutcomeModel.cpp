#include "planner/results/DebtOutcomeModel.h"

#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"

#include <algorithm>

namespace quenlow {
namespace {

const QString NotKnown = QStringLiteral("\u2014");

}  // namespace

QString OrdinalText(int number)
{
    const int lastTwo = number % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(number) + QLatin1String(suffix);
}

DebtOutcomeModel::DebtOutcomeModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void DebtOutcomeModel::setResults(std::shared_ptr<const PlanResults> results)
{
    beginResetModel();
    results_ = std::move(results);
    rows_.clear();
    if (results_) {
        const std::vector<DebtOutcome>& debts = results_->Outcome.Debts;
        for (std::size_t place = 0; place < debts.size(); ++place)
            rows_.push_back({place, 0});
        // By payoff month, plan order within a month; never paid off last.
        const auto month = [&](const Row& row) {
            const DebtOutcome& debt = debts[row.place];
            return debt.PaidOff ? debt.PayoffMonth : MaxPlanMonths + 1;
        };
        std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) { return month(a) < month(b); });
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (!debts[rows_[row].place].PaidOff)
                break;
            const bool sameMonth = row > 0 && month(rows_[row - 1]) == month(rows_[row]);
            rows_[row].paidOff = sameMonth ? rows_[row - 1].paidOff : int(row) + 1;
        }
    }
    endResetModel();
}

int DebtOutcomeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int DebtOutcomeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString DebtOutcomeModel::cellText(int row, int column) const
{
    const Row& shown = rows_[std::size_t(row)];
    const DebtOutcome& debt = results_->Outcome.Debts[shown.place];
    switch (column) {
    case PlaceColumn:
        return shown.paidOff > 0 ? OrdinalText(shown.paidOff) : QString();
    case NameColumn:
        return QString::fromStdString(results_->Plan.Debts[debt.ListIndex].Name);
    case PaidOffColumn:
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
        return QVariant::fromValue(Qt::Alignment(column == InterestColumn || column == PaidColumn || column == PlaceColumn
                                                     ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::FontRole:
        return fonts::arial(12);
    case ListIndexRole:
        return qulonglong(results_->Outcome.Debts[rows_[std::size_t(index.row())].place].ListIndex);
    default:
        return {};
    }
}

QVariant DebtOutcomeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const Titles[ColumnCount] = {"Paid off", "Debt", "Paid off in", "Interest", "Total paid"};
    return QString::fromLatin1(Titles[section]);
}

}  // namespace quenlow
