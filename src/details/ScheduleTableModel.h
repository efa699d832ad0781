#pragma once
// What the schedule tables share (the Details window's and the planner's): a row per month, a
// subtotal row after each year and, where there is one, a total row at the end; the rows' look
// (figures right-aligned, the subtotal and total rows bold on a grey band in dark blue, a colour
// that reads as a sum rather than as a warning) and column names on two lines on screen, on one
// for screen readers and in the tooltip. A model says what its cells and columns hold.

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <vector>

namespace quenlow {

class ScheduleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowKind { Month, YearSubtotal, Total };
    enum Role { RowKindRole = Qt::UserRole + 1 };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    RowKind rowKind(int row) const;

protected:
    /// Months `first` to `last` (1-based): one month, the months of one year, or all of them.
    struct Row {
        RowKind kind;
        int first;
        int last;
    };

    ScheduleTableModel(int fontSize, QObject* parent);

    /// Rows for `months` months: each month, then a subtotal after every month that ends a year
    /// (`endsYear`) and after the last, then a total row when `withTotal`. Call between
    /// beginResetModel and endResetModel once the model is shown.
    void setRows(int months, const std::function<bool(int month)>& endsYear, bool withTotal);

    /// The cell's text; `column` is valid, `row` one of the rows set.
    virtual QString cellText(const Row& row, int column) const = 0;
    /// The column's name, its lines joined by `separator` ('\n' on screen, ' ' spoken).
    virtual QString headerText(int section, QChar separator) const = 0;

private:
    std::vector<Row> rows_;
    int fontSize_;
};

}  // namespace quenlow
