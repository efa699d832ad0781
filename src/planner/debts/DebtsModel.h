#pragma once
// The open plan's debts as a table: Name, APR, Balance, Monthly payment, Minimum payment (in words
// under a percent rule: "1% + interest, at least $25") and Terms ("0% until March 2027",
// "fixed"). Edits keep the engine's rules: setData refuses a bad entry (problem() says why) and
// sends a good one to the session as one undoable step. The terms and a minimum in words are
// changed through the debt's form, not in the cell. The rows follow the session's changes one by
// one, so a view keeps its selection and scroll place.

#include "engine/DebtFields.h"

#include <QAbstractTableModel>

#include <vector>

namespace quenlow {

class PlanSession;

class DebtsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DebtsModel(PlanSession& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// The column that tells a debt's promotion and fixed payment, after the five fields.
    static constexpr int TermsColumn = 5;

    /// The field a column shows; the Terms column's is PromoApr, the first it tells of.
    static DebtField fieldOf(int column);
    /// Whether the cell is changed through the debt's form rather than in place: the terms, and
    /// a minimum under a percent rule.
    bool editedInForm(const QModelIndex& index) const;
    /// Why `text` cannot go into the cell at `index`, or empty.
    QString problem(const QModelIndex& index, const QString& text) const;
    /// The reason the last refused setData was refused.
    QString lastProblem() const { return lastProblem_; }

private:
    void reset();
    void inserted(int row);
    void removed(int row);
    void updated(int row);
    void moved(int from, int to);

    PlanSession& session_;
    std::vector<Debt> debts_;
    QString lastProblem_;
};

}  // namespace quenlow
