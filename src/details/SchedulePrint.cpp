/*
 * Lays out the Details printout through PrintPages. The title, summary and three-year warning come
 * first as paragraphs, then the box's figure table when it has figures, then its footnote, then
 * one table holding every row of the schedule model. Both tables use evenColumns' equal widths and
 * fetch each row by index through a callback, so rows are built only as they are printed. The
 * function returns the page count, or 0 when nothing could be painted.
 */
#include "details/SchedulePrint.h"

#include "details/ThreeYearPanel.h"
#include "toolkit/PrintPages.h"

#include <QAbstractItemModel>

namespace quenlow {

namespace {

// Point sizes: the title, the paragraphs and the three-year table, and the smaller schedule table.
constexpr qreal TitlePoints = 14;
constexpr qreal TextPoints = 9;
constexpr qreal TablePoints = 8;

// Columns of one width across the page, the first (the month or the row's name) to the left.
std::vector<PrintColumn> evenColumns(int count, qreal pageWidth)
{
    // A count of 0 or less still gives one column spanning the page, so front() is always valid; 4
    // columns on a 480-point page are 120 points each.
    std::vector<PrintColumn> columns(std::size_t(std::max(count, 1)), { pageWidth / std::max(count, 1) });
    columns.front().align = Qt::AlignLeft;
    return columns;
}

// Every column's display text for one row, in column order, as that row's printed cells.
QStringList rowCells(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

} // namespace

int printDetails(QPagedPaintDevice& device, const QString& title, const QString& summary, const ThreeYearTexts& box,
    const QAbstractItemModel& schedule)
{
    PrintPages page(device, title);
    // When PrintPages reports it is not active, nothing is painted and 0 pages are returned.
    if (!page.active())
        return 0;
    const QFont text = page.font(TextPoints);
    // One text line's height serves as the space after each paragraph: half after the title and
    // warning, a whole one after the summary and footnote.
    const qreal gap = page.lineHeight(text);

    page.paragraph(title, page.font(TitlePoints, true), gap / 2);
    page.paragraph(summary, text, gap);
    page.paragraph(box.warning, page.font(TextPoints, true), gap / 2);
    // An empty minimumPay marks the case with no figures, so the table is left out and the
    // footnote follows the warning directly.
    if (!box.minimumPay.isEmpty()) {
        QList<QStringList> rows { { box.minimumPay, box.minimumTime, box.minimumTotal } };
        // The 36-month line is added only when its texts were filled in, giving one or two rows
        // under the header.
        if (!box.threeYearPay.isEmpty())
            rows.append({ box.threeYearPay, box.threeYearTime, box.threeYearTotal });
        const std::vector<PrintColumn> columns = evenColumns(3, page.width());
        page.table({ QString(), { { { box.columnPay, box.columnTime, box.columnTotal }, columns } }, columns,
            TextPoints, RowLook::Wrapped, int(rows.size()), [&](int row) { return PrintRow { rows[row] }; } });
    }
    page.paragraph(box.footnote, text, gap);

    // The whole schedule, its subtotal rows in bold, the column names at the top of each page.
    QStringList header;
    for (int column = 0; column < schedule.columnCount(); ++column)
        header << schedule.headerData(column, Qt::Horizontal).toString();
    const std::vector<PrintColumn> columns = evenColumns(schedule.columnCount(), page.width());
    page.table({ QString(), { { header, columns } }, columns, TablePoints, RowLook::Plain, schedule.rowCount(),
        [&](int row) {
            // A row prints bold when the model's first-column FontRole font is bold, which in
            // ScheduleTableModel is each subtotal and total row.
            return PrintRow { rowCells(schedule, row), schedule.index(row, 0).data(Qt::FontRole).value<QFont>().bold() };
        } });
    return page.pages();
}

} // namespace quenlow
