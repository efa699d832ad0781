/*
 * Shows the session's debts as a six-column table backed by a local copy, debts_. That copy
 * changes only inside the begin/end brackets that answer each session signal, so views get exact
 * row inserts, removals, moves and updates rather than a reset. Edits go the other way. setData
 * builds the changed debt with DebtWithField against the copy and hands it to
 * PlanSession::updateDebt; debts_ itself changes only when the session's debtUpdated arrives.
 * Cells shown in words are not editable in place.
 */
#include "planner/debts/DebtsModel.h"

#include "planner/debts/DebtRules.h"
#include "planner/PlanExplanations.h"
#include "planner/PlanSession.h"

#include <iterator>

namespace quenlow {

DebtsModel::DebtsModel(PlanSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session), debts_(session.plan().Debts)
{
    // A newly opened plan or a replaced list resets everything; the four single-row signals become
    // row-level changes.
    connect(&session_, &PlanSession::planOpened, this, &DebtsModel::reset);
    connect(&session_, &PlanSession::debtsReplaced, this, &DebtsModel::reset);
    connect(&session_, &PlanSession::debtInserted, this, &DebtsModel::inserted);
    connect(&session_, &PlanSession::debtRemoved, this, &DebtsModel::removed);
    connect(&session_, &PlanSession::debtUpdated, this, &DebtsModel::updated);
    connect(&session_, &PlanSession::debtMoved, this, &DebtsModel::moved);
}

int DebtsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(debts_.size());
}

int DebtsModel::columnCount(const QModelIndex& parent) const
{
    // Five field columns plus Terms gives six at the top level; child indexes have none.
    return parent.isValid() ? 0 : TermsColumn + 1;
}

DebtField DebtsModel::fieldOf(int column)
{
    // Any column outside 0 to 4 maps to PromoApr, so code that must tell Terms apart compares with
    // TermsColumn itself.
    return column >= 0 && column < TermsColumn ? ShownDebtFields[column] : DebtField::PromoApr;
}

bool DebtsModel::editedInForm(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    return index.column() == TermsColumn
        || (fieldOf(index.column()) == DebtField::MinimumPayment && debts_[std::size_t(index.row())].Minimum != MinimumRule::Fixed);
}

QVariant DebtsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Debt& debt = debts_[std::size_t(index.row())];
    const bool terms = index.column() == TermsColumn;
    const DebtField field = fieldOf(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return terms ? TermsWords(debt) : DebtFieldDisplay(debt, field);
    case Qt::EditRole:
        // A form-edited cell hands the editor its display words, having no plain edit text. Other
        // cells get the edit text, for example "19.8" rather than "19.8%".
        return terms || editedInForm(index) ? data(index, Qt::DisplayRole) : DebtFieldText(debt, field);
    case Qt::ToolTipRole:
        if (editedInForm(index) && session_.editable())
            return QStringLiteral("Changed in the debt's form: Enter, F2 or a double-click opens it");
        return {};
    case Qt::TextAlignmentRole:
        // Name and Terms are text and align left; every figure aligns right.
        return field == DebtField::Name || terms ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DebtsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The two payments say what they mean where the pointer rests on their column names.
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        const DebtField field = fieldOf(section);
        if (field == DebtField::MonthlyPayment)
            return TopicExplanation(PlanTopic::MonthlyPayment, PlanStrategy::HighestApr).Words;
        if (field == DebtField::MinimumPayment)
            return TopicExplanation(PlanTopic::MinimumPayment, PlanStrategy::HighestApr).Words;
        if (section == TermsColumn)
            return QStringLiteral("A promotional rate and the last month it is charged; \"fixed\": a payment set by "
                                  "contract, never more and never the target");
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columnCount())
        return {};
    if (section == TermsColumn)
        return QStringLiteral("Terms");
    return QString::fromUtf8(DebtFieldTitle(fieldOf(section)));
}

Qt::ItemFlags DebtsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // Read-only sessions and form-edited cells stay selectable but lose ItemIsEditable.
    if (session_.editable() && !editedInForm(index))
        result |= Qt::ItemIsEditable;
    return result;
}

QString DebtsModel::problem(const QModelIndex& index, const QString& text) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QStringLiteral("There is no such debt");
    QString reason;
    if (editedInForm(index))
        return QStringLiteral("This is changed in the debt's form");
    // The same checks as setData, with the resulting debt discarded. An empty reason means the
    // text passes the rules, though the session may still refuse it.
    DebtWithField(debts_, index.row(), session_.plan().Start, debts_[std::size_t(index.row())], fieldOf(index.column()),
        text, reason);
    return reason;
}

bool DebtsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    if (editedInForm(index)) {
        lastProblem_ = QStringLiteral("This is changed in the debt's form");
        return false;
    }
    // A refusal's reason is written straight into lastProblem_; on success it is left empty.
    const std::optional<Debt> changed = DebtWithField(debts_, index.row(), session_.plan().Start,
        debts_[std::size_t(index.row())], fieldOf(index.column()), value.toString(), lastProblem_);
    if (!changed)
        return false;
    // debts_ is not touched here; the row changes only when the session signals debtUpdated.
    if (!session_.updateDebt(index.row(), *changed)) {
        lastProblem_ = session_.editable() ? QStringLiteral("The plan did not take the change")
                                           : QStringLiteral("The plans are read-only");
        return false;
    }
    return true;
}

void DebtsModel::reset()
{
    beginResetModel();
    debts_ = session_.plan().Debts;
    endResetModel();
}

void DebtsModel::inserted(int row)
{
    beginInsertRows({}, row, row);
    // The new debt is read from the session's list at the same row, which must already hold it.
    debts_.insert(debts_.begin() + row, session_.plan().Debts[std::size_t(row)]);
    endInsertRows();
}

void DebtsModel::removed(int row)
{
    beginRemoveRows({}, row, row);
    debts_.erase(debts_.begin() + row);
    endRemoveRows();
}

void DebtsModel::updated(int row)
{
    debts_[std::size_t(row)] = session_.plan().Debts[std::size_t(row)];
    // Every column of the row is reported, since the update replaces the whole debt.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Moving row 1 to row 3 passes destination 4; moving row 3 to row 1 passes 1.
void DebtsModel::moved(int from, int to)
{
    // Qt counts the destination before the move: moving down lands before row to + 1.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // The whole list is recopied inside the move bracket, which holds the same debts in the
    // session's new order.
    debts_ = session_.plan().Debts;
    endMoveRows();
}

}  // namespace quenlow
