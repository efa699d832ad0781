#pragma once
// The schedule as a table model: a row per month, a subtotal row after every year and a total
// row at the end. One or two runs stand side by side (Chapter 7: without and with the extra
// amount); a run that has ended leaves its cells empty. Rows are worked out on request, so a
// schedule of ten thousand months opens at once.

#include "details/ScheduleTableModel.h"
#include "engine/PayoffSchedule.h"

#include <QString>
#include <cstdint>
#include <iterator>
#include <vector>

namespace quenlow {

struct ScheduleRun {
    const PayoffSchedule* schedule = nullptr;
    QString title;  ///< shown under the column names when runs stand side by side
};

class ScheduleModel final : public ScheduleTableModel {
    Q_OBJECT
public:
    ScheduleModel(std::vector<ScheduleRun> runs, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;

    static constexpr int ColumnsPerRun = int(std::size(ScheduleColumns));

private:
    // Sums of one year (or of the whole run) in cents, and the balance it ends on.
    struct Sums {
        std::int64_t payment = 0;
        std::int64_t interest = 0;
        std::int64_t principal = 0;
        std::int64_t endBalance = 0;
        bool any = false;
    };

    QString cellText(const Row& row, int column) const override;
    QString headerText(int section, QChar separator) const override;

    std::vector<ScheduleRun> runs_;
    std::vector<std::vector<Sums>> yearSums_;  // per run, per year
    std::vector<Sums> totals_;                 // per run
};

} // namespace quenlow
