#pragma once
// The schedule as a table model: a row per month, a subtotal row after every year and a total
// row at the end. One or two runs stand side by side (Chapter 7: without and with the extra
// amount); a run that has ended leaves its cells empty. Rows are worked out on request, so a
// schedule of ten thousand months opens at once.

#include "engine/PayoffSchedule.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <iterator>
#include <vector>

namespace quenlow {

struct ScheduleRun {
    const PayoffSchedule* schedule = nullptr;
    QString title;  ///< shown under the column names when runs stand side by side
};

class ScheduleModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowKind { Month, YearSubtotal, Total };

    ScheduleModel(std::vector<ScheduleRun> runs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    RowKind rowKind(int row) const;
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
    struct Row {
        RowKind kind;
        std::int32_t number;  // month (1-based) or year (1-based)
    };

    QString cellText(const Row& row, int column) const;

    std::vector<ScheduleRun> runs_;
    std::vector<Row> rows_;
    std::vector<std::vector<Sums>> yearSums_;  // per run, per year
    std::vector<Sums> totals_;                 // per run
};

} // namespace quenlow
