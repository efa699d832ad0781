#pragma once
// The open plan's debts as a table: Name, APR, Balance, Monthly payment, Minimum payment. Edits
// keep the engine's rules: setData refuses a bad entry (problem() says why) and sends a good one
// to the session as one undoable step. The rows follow the session's changes one by one, so a
// view keeps its selection and scroll place.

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

    static DebtField fieldOf(int column);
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
