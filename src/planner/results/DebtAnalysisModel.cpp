/*
 * Table model for one debt's extra-payment analysis. setDebt runs AnalyseDebt once and keeps its
 * fixed set of outcomes, and the Qt view callbacks format those cached rows on demand. Row 0 is
 * the debt at its own payment and is the base that the saving columns are measured against. A run
 * that never pays off shows "Never" and a dash instead of figures.
 */
#include "planner/results/DebtAnalysisModel.h"

#include "planner/results/PlanWords.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"

namespace quenlow {
namespace {

// Shown wherever a figure does not exist. data() compares cells against this exact string to give
// screen readers the words "not known", so every unknown cell must return it.
const QString NotKnown = QStringLiteral("\u2014");

}  // namespace

DebtAnalysisModel::DebtAnalysisModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void DebtAnalysisModel::setDebt(const std::optional<Debt>& debt, YearMonth start)
{
    // The reset brackets both fields, so a view never reads rows_ against a different debt_.
    beginResetModel();
    debt_ = debt;
    // With no debt, the previous rows stay in the array; rowCount hides them by returning 0 while
    // debt_ is empty.
    if (debt_)
        rows_ = AnalyseDebt(*debt_, start);
    endResetModel();
}

int DebtAnalysisModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !debt_ ? 0 : int(rows_.size());
}

int DebtAnalysisModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString DebtAnalysisModel::cellText(int row, int column) const
{
    // Only reached for indexes that data() has checked, so row is within the fixed-size rows_
    // array.
    const ExtraPaymentOutcome& outcome = rows_[std::size_t(row)];
    const bool paysOff = outcome.Run.PaysOff;
    // The first row is what the others are measured against: it saves nothing by definition.
    const bool base = row == 0;
    switch (column) {
    case ExtraColumn:
        return dollarsText(outcome.ExtraCents);
    case PaymentColumn:
        // Shows the whole monthly payment rather than the extra: a $75.00 payment on a row with
        // 2000 extra cents reads $95.00.
        return dollarsText(debt_->MonthlyPaymentCents + outcome.ExtraCents);
    case MonthsColumn:
        return paysOff ? QString::number(outcome.Run.Months) : QStringLiteral("Never");
    case TimeColumn:
        return paysOff ? DurationText(outcome.Run.Months) : QString();
    case InterestColumn:
        return paysOff ? dollarsText(outcome.Run.InterestCents) : NotKnown;
    case MonthsSavedColumn:
        // Three cases: blank on the base row, the saving when the outcome marks it known,
        // otherwise the dash.
        return base ? QString() : outcome.SavingKnown ? QString::number(outcome.MonthsSaved) : NotKnown;
    case InterestSavedColumn:
        return base ? QString() : outcome.SavingKnown ? dollarsText(outcome.InterestSavedCents) : NotKnown;
    default:
        return {};
    }
}

QVariant DebtAnalysisModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::AccessibleTextRole: {
        const QString text = cellText(index.row(), index.column());
        return text == NotKnown ? QStringLiteral("not known") : text;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        // Only the base row gets the font's second argument set, which sets it apart from the
        // extra-payment rows.
        return fonts::arial(12, index.row() == 0);
    default:
        return {};
    }
}

QVariant DebtAnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Anything but a horizontal display or accessible title, including an out-of-range section,
    // goes to the base class, so Titles is never indexed outside its bounds.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const Titles[ColumnCount] = {"More a month", "Monthly payment", "Months",        "Takes",
                                                    "Interest",     "Months saved",    "Interest saved"};
    return QString::fromLatin1(Titles[section]);
}

}  // namespace quenlow
