/*
 * Turns a month count into the rows a schedule table shows and answers the view's roles for them.
 * Each cell's text and each column's name are left to the subclass through cellText and
 * headerText. setRows fills rows_, which rowCount, rowKind and data then index directly. Each Row
 * spans months first to last, so a subclass can sum that range for subtotals and the total. The
 * look depends only on the row's kind: month rows are plain, while subtotal and total rows are
 * bold, dark blue and on their own background.
 */
#include "details/ScheduleTableModel.h"

#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

namespace quenlow {

ScheduleTableModel::ScheduleTableModel(int fontSize, QObject* parent)
    : QAbstractTableModel(parent), fontSize_(fontSize)
{
}

void ScheduleTableModel::setRows(int months, const std::function<bool(int month)>& endsYear, bool withTotal)
{
    rows_.clear();
    // Room for every month, a subtotal per twelve months, and spare for a partial last year and
    // the total; 30 months reserve 30 + 2 + 3 = 35.
    rows_.reserve(std::size_t(months + months / 12 + 3));
    // The first month of the year the next subtotal will cover.
    int yearStart = 1;
    for (int month = 1; month <= months; ++month) {
        rows_.push_back({ RowKind::Month, month, month });
        // The last month always closes a subtotal, so a partial final year still gets one; with
        // endsYear true on month 12, 14 months give 1..12, subtotal 1–12, 13, 14, subtotal 13–14.
        if (endsYear(month) || month == months) {
            rows_.push_back({ RowKind::YearSubtotal, yearStart, month });
            yearStart = month + 1;
        }
    }
    // With months 0 the loop adds nothing, but withTotal still adds a Total row spanning 1 to 0.
    if (withTotal)
        rows_.push_back({ RowKind::Total, 1, months });
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

ScheduleTableModel::RowKind ScheduleTableModel::rowKind(int row) const
{
    // `row` must lie within rowCount; it is not checked here.
    return rows_[std::size_t(row)].kind;
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const
{
    // An invalid index, or one outside the current rows and columns, gets an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    const bool sum = row.kind != RowKind::Month;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(row, index.column());
    case Qt::TextAlignmentRole:
        // The first column (the month or the row's name) sits left, figures sit right, and all are
        // centred vertically.
        return QVariant::fromValue(Qt::Alignment(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                     : Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        // Bold exactly for subtotal and total rows.
        return fonts::arial(fontSize_, sum);
    case Qt::BackgroundRole:
        if (row.kind == RowKind::YearSubtotal)
            return colors::color(colors::ButtonLight);
        if (row.kind == RowKind::Total)
            return colors::color(colors::Silver);
        return {};
    case Qt::ForegroundRole:
        // Month rows return an empty value, so the view keeps its default text colour.
        return sum ? QVariant(colors::color(colors::DarkBlue)) : QVariant();
    // Exposes the RowKind value, cast to int, through the model interface.
    case RowKindRole:
        return int(row.kind);
    default:
        return {};
    }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        // The name on two lines on screen, and on one line, joined by a space, for screen readers
        // and the tooltip.
        return headerText(section, QLatin1Char('\n'));
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return headerText(section, QLatin1Char(' '));
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

}  // namespace quenlow
