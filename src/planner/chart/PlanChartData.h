#pragma once
// What the plan chart draws and reads out, read from a plan's worked-out results (nothing is
// worked out again): each debt's balance month by month in plan order, the total owed without
// the plan, the months and amounts the axes span, the months marked (changes that apply in them,
// promotions that end in them), and the words for a month and for the whole chart. No widget: the chart, its tests and the readout share this.

#include "planner/results/PlanResults.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quenlow {

class PlanChartData {
public:
    /// A month marked on the chart: a change that applies in it, or the last month of a debt's
    /// promotional rate while the debt is still owed.
    struct Mark {
        enum class Kind { Change, PromoEnd };
        int month = 0;
        Kind kind = Kind::Change;
        QString words;  ///< "$1,200 extra to Visa", "Visa's 0% ends"
    };

    PlanChartData() = default;
    /// The chart of `results` (none for null); an outcome without its schedule charts no months.
    explicit PlanChartData(std::shared_ptr<const PlanResults> results);

    YearMonth start() const { return start_; }  ///< the plan's month 1
    std::size_t debtCount() const { return names_.size(); }
    const QStringList& names() const { return names_; }  ///< in plan order
    bool empty() const { return lastMonth_ == 0; }

    /// The months the chart spans: the plan's, or the baseline's when it pays off later.
    int lastMonth() const { return lastMonth_; }
    /// The most owed in any month of the span, plan or baseline (at least one cent).
    std::int64_t topCents() const { return topCents_; }

    /// The debt at `place` in plan order at the end of `month` (0: the starting balance).
    std::int64_t balance(int month, std::size_t place) const;
    /// Owed in all at the end of `month` under the plan.
    std::int64_t owed(int month) const;
    /// Owed in all at the end of `month` without the plan; nothing where it was not worked out
    /// (a debt that never pays off on its own).
    std::optional<std::int64_t> baselineOwed(int month) const;
    /// The last month the baseline is known for (its end when it pays off).
    int baselineMonths() const { return results_ ? static_cast<int>(results_->AloneOwed.size()) : 0; }

    /// The marks by month (changes in the plan's order, then promotions in plan order).
    const std::vector<Mark>& marks() const { return marks_; }
    /// The marks of `month` in a line: "April 2027: $1,200 extra to Visa; Visa's 0% ends"; empty
    /// for a month without any.
    QString marksLine(int month) const;

    /// The month in words, its marks, each debt's balance, the total and the total without the
    /// plan.
    QString readout(int month) const;
    /// What the chart shows, in a few sentences, for screen readers.
    QString summary() const;

private:
    std::shared_ptr<const PlanResults> results_;  ///< null while there is nothing to chart
    YearMonth start_;
    QStringList names_;
    std::vector<std::int64_t> startBalances_;
    int planMonths_ = 0;
    bool paysOff_ = false;
    bool baselinePaysOff_ = false;
    int lastMonth_ = 0;
    std::int64_t topCents_ = 1;
    std::vector<Mark> marks_;
};

}  // namespace quenlow
