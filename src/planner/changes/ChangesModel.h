#pragma once
// The open plan's changes as a list, in words, sorted by month (changes of one month in the order
// they were added). A change that changes nothing is greyed and says why, as the plan's results
// last worked out tell (PlanResults::ChangesApplied); until results for the plan's changes
// arrive, a change keeps the mark results for an equal change gave.

#include "engine/DebtPlan.h"

#include <QAbstractListModel>

#include <memory>
#include <optional>
#include <vector>

namespace quenlow {

class PlanSession;
struct PlanResults;

class ChangesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    /// The change's index in the plan's list (DebtPlan::Changes), an int.
    static constexpr int ChangeIndexRole = Qt::UserRole + 1;
    /// Whether the change changes nothing, a bool.
    static constexpr int ChangesNothingRole = Qt::UserRole + 2;

    explicit ChangesModel(PlanSession& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// The plan's index of the change in `row`, or -1.
    int changeAt(int row) const;
    /// The row that shows change `index` of the plan's list, or -1.
    int rowOf(int index) const;

    /// The results of the plan as last worked out (may be of an older plan, or none).
    void setResults(std::shared_ptr<const PlanResults> results);

private:
    void relist();
    void markChanges();

    PlanSession& session_;
    std::vector<int> order_;  // plan indexes in row order
    std::shared_ptr<const PlanResults> results_;
    std::vector<std::optional<bool>> applied_;  // per plan index; nothing while not known
};

}  // namespace quenlow
