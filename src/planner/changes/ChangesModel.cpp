/*
 * Lists the open plan's changes for a view. relist builds order_, the plan indexes sorted by
 * month, whenever a plan opens or its changes change, inside a model reset. markChanges works out
 * applied_, per plan index, from the results setResults last gave. data turns a row into a plan
 * index through order_, writes the change in words and greys it, adding the reason, where applied_
 * holds false.
 */
#include "planner/changes/ChangesModel.h"

#include "planner/changes/ChangeWords.h"
#include "planner/PlanSession.h"
#include "planner/results/PlanResults.h"
#include "toolkit/Colors.h"

#include <QColor>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace quenlow {

ChangesModel::ChangesModel(PlanSession& session, QObject* parent)
    : QAbstractListModel(parent), session_(session)
{
    connect(&session_, &PlanSession::planOpened, this, &ChangesModel::relist);
    connect(&session_, &PlanSession::changesChanged, this, &ChangesModel::relist);
    // A debt renamed, added or deleted changes which extras are aimed at a debt.
    connect(&session_, &PlanSession::planChanged, this, [this] {
        if (!order_.empty())
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    });
    relist();
}

int ChangesModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent has no rows under it.
    return parent.isValid() ? 0 : int(order_.size());
}

int ChangesModel::changeAt(int row) const
{
    // -1 for any row outside the list, including -1, the row of an invalid index.
    return row >= 0 && std::size_t(row) < order_.size() ? order_[std::size_t(row)] : -1;
}

int ChangesModel::rowOf(int index) const
{
    const auto place = std::find(order_.begin(), order_.end(), index);
    // A linear search; -1 when no row shows that plan index.
    return place == order_.end() ? -1 : int(place - order_.begin());
}

QVariant ChangesModel::data(const QModelIndex& index, int role) const
{
    const int at = changeAt(index.row());
    const std::vector<PlanChange>& changes = session_.plan().Changes;
    // The size check guards against order_ being built for a longer list than the plan now holds.
    if (!index.isValid() || at < 0 || std::size_t(at) >= changes.size())
        return {};
    const PlanChange& change = changes[std::size_t(at)];
    // A mark not known counts as applied; only a known false greys the row.
    const bool nothing = std::size_t(at) < applied_.size() && applied_[std::size_t(at)] == false;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        QString text = ChangeText(change, session_.plan().Debts);
        // The start the marks were worked out for, which is the plan's once its results arrive.
        if (nothing)
            text += ChangesNothingText(change, results_ ? results_->Plan.Start : session_.plan().Start);
        return text;
    }
    case Qt::ForegroundRole:
        if (nothing)
            return QColor(colors::Gray);
        return {};
    case ChangeIndexRole:
        return at;
    case ChangesNothingRole:
        return nothing;
    default:
        return {};
    }
}

void ChangesModel::setResults(std::shared_ptr<const PlanResults> results)
{
    results_ = std::move(results);
    markChanges();
    if (!order_.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), { Qt::DisplayRole, Qt::AccessibleTextRole, Qt::ForegroundRole, ChangesNothingRole });
}

void ChangesModel::relist()
{
    beginResetModel();
    const std::vector<PlanChange>& changes = session_.plan().Changes;
    order_.resize(changes.size());
    // The plan indexes are put in order and then stable-sorted, so changes of one month keep their
    // plan order: months May, March, May give rows 1, 0, 2.
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [&changes](int a, int b) {
        const YearMonth& x = changes[std::size_t(a)].Month;
        const YearMonth& y = changes[std::size_t(b)].Month;
        return std::tie(x.Year, x.Month) < std::tie(y.Year, y.Month);
    });
    markChanges();
    endResetModel();
}

void ChangesModel::markChanges()
{
    const std::vector<PlanChange>& changes = session_.plan().Changes;
    // Every mark starts as not known, so each early return leaves the list unmarked.
    applied_.assign(changes.size(), std::nullopt);
    // A plan without debts has no results to tell.
    if (!results_ || session_.plan().Debts.empty())
        return;
    const std::vector<PlanChange>& known = results_->Plan.Changes;
    const std::vector<bool>& applied = results_->ChangesApplied;
    // Results whose marks do not match their own changes in number give no marks at all.
    if (applied.size() != known.size())
        return;
    if (known == changes) {
        // The same list: the marks are copied by index.
        std::copy(applied.begin(), applied.end(), applied_.begin());
        return;
    }
    // Results of an older list: each change takes the mark of an equal one not taken yet.
    std::vector<bool> taken(known.size(), false);
    // Matching is greedy in list order: with two equal changes, the first takes the first equal
    // known mark not yet taken and the second takes the next. A change with no equal stays not
    // known.
    for (std::size_t i = 0; i < changes.size(); ++i)
        for (std::size_t k = 0; k < known.size(); ++k)
            if (!taken[k] && known[k] == changes[i]) {
                taken[k] = true;
                applied_[i] = applied[k];
                break;
            }
}

}  // namespace quenlow
