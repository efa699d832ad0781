#include "details/SchedulePrint.h"

#include "details/ThreeYearPanel.h"
#include "toolkit/Fonts.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

QT_BEGIN_NAMESPACE
// The resolution QTextDocument's layout takes lengths in (margins, paddings, line heights, borders)
// and scales to its paint device's own; fonts it measures on the device itself.
Q_GUI_EXPORT extern int qt_defaultDpi();
QT_END_NAMESPACE

namespace quenlow {

namespace {

// Point sizes on paper (the screen fonts are sized in pixels, which a printer does not share).
constexpr qreal TitlePoints = 14;
constexpr qreal TextPoints = 9;
constexpr qreal TablePoints = 8;
constexpr qreal LayoutDpi = 300;
constexpr qreal MetersPerInch = 0.0254;
constexpr qreal RowPaddingShare = 0.35;  // of a line's height, above, below and beside a cell's text

QFont printFont(qreal points, bool bold = false)
{
    QFont font = fonts::arial(12, bold);
    font.setPointSizeF(points);
    return font;
}

QTextCharFormat textFormat(const QFont& font)
{
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

// Writes the print-out into a document laid out on the device's own metrics, in pages of its
// paintable size.
class DetailsDocument {
public:
    explicit DetailsDocument(const QPagedPaintDevice& device) : cursor_(&document_)
    {
        // Thousands of rows are written once and never edited.
        document_.setUndoRedoEnabled(false);
        layoutDevice_.setDotsPerMeterX(qRound(LayoutDpi / MetersPerInch));
        layoutDevice_.setDotsPerMeterY(qRound(LayoutDpi / MetersPerInch));
        document_.documentLayout()->setPaintDevice(&layoutDevice_);
        document_.setDocumentMargin(0);
        const qreal scale = layoutDevice_.logicalDpiY() / qreal(device.logicalDpiY());
        document_.setPageSize(QSizeF(device.width(), device.height()) * scale);
        // Laid out once, when everything is written.
        cursor_.beginEditBlock();
    }

    void paragraph(const QString& text, const QFont& font, qreal gapAfter)
    {
        QTextBlockFormat block;
        block.setBottomMargin(layoutLength(gapAfter));
        startBlock(block);
        cursor_.insertText(text, textFormat(font));
    }

    // A table of equal columns whose cells have a padding of RowPaddingShare of a line of `font`
    // on every side; `headerRows` rows start every page it runs onto. row() fills it.
    void table(int rows, int columns, const QFont& font, int headerRows)
    {
        QTextTableFormat format;
        format.setBorder(0);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(layoutLength(lineHeight(font) * RowPaddingShare));
        format.setMargin(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setColumnWidthConstraints(
            QList<QTextLength>(columns, QTextLength(QTextLength::PercentageLength, 100.0 / columns)));
        format.setHeaderRowCount(headerRows);
        cursor_.movePosition(QTextCursor::End);
        if (!blockIsEmpty_)
            cursor_.insertBlock();
        table_ = cursor_.insertTable(rows, columns, format);
        nextRow_ = 0;
        // The document goes on in the block after the table.
        blockIsEmpty_ = true;
    }

    // The next row of the table: the first cell to the left and the others to the right, each
    // line exactly one line of `font` high.
    void row(const QStringList& cells, const QFont& font, bool ruledBelow = false)
    {
        const QTextCharFormat text = textFormat(font);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        right.setLineHeight(layoutLength(lineHeight(font)), QTextBlockFormat::FixedHeight);
        QTextBlockFormat left = right;
        left.setAlignment(Qt::AlignLeft);
        QTextTableCellFormat format;
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        if (ruledBelow) {
            format.setBottomBorder(layoutLength(1));
            format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBottomBorderBrush(Qt::black);
        }
        for (int column = 0; column < cells.size(); ++column) {
            QTextTableCell cell = table_->cellAt(nextRow_, column);
            cell.setFormat(format);
            QTextCursor writer = cell.firstCursorPosition();
            writer.setBlockFormat(column == 0 ? left : right);
            writer.insertText(cells[column], text);
        }
        ++nextRow_;
    }

    // Nothing follows the last table: its empty closing block must not take a line of its own.
    // Returns the finished document.
    QTextDocument& finish()
    {
        if (blockIsEmpty_) {
            QTextBlockFormat block;
            block.setLineHeight(0, QTextBlockFormat::FixedHeight);
            cursor_.movePosition(QTextCursor::End);
            cursor_.setBlockFormat(block);
        }
        cursor_.endEditBlock();
        return document_;
    }

    // Lengths below are in the device's pixels, as the paint device measures fonts.
    qreal lineHeight(const QFont& font) const { return QFontMetricsF(font, &layoutDevice_).height(); }
    qreal layoutLength(qreal devicePixels) const { return devicePixels * qt_defaultDpi() / layoutDevice_.logicalDpiY(); }

private:
    void startBlock(const QTextBlockFormat& format)
    {
        // Everything is written at the end, after the rows of any table before.
        cursor_.movePosition(QTextCursor::End);
        if (blockIsEmpty_)
            cursor_.setBlockFormat(format);
        else
            cursor_.insertBlock(format);
        blockIsEmpty_ = false;
    }

    // The layout measures on a resolution of its own, not the printer's: its figures are
    // 26.6 fixed point, and at 1200 dpi the longest schedules' 2,400 pages would overflow them.
    QImage layoutDevice_ { 1, 1, QImage::Format_Mono };
    QTextDocument document_;
    QTextCursor cursor_;
    bool blockIsEmpty_ = true;
    QTextTable* table_ = nullptr;
    int nextRow_ = 0;
};

QStringList rowCells(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

QStringList headerCells(const QAbstractItemModel& model)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        // A name on two lines stays one cell with a line break.
        cells << model.headerData(column, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QChar::LineSeparator);
    }
    return cells;
}

} // namespace

int printDetails(QPagedPaintDevice& device, const QString& title, const QString& summary, const ThreeYearTexts& box,
    const QAbstractItemModel& schedule)
{
    DetailsDocument page(device);
    const QFont text = printFont(TextPoints);
    const QFont textBold = printFont(TextPoints, true);
    const qreal gap = page.lineHeight(text);

    page.paragraph(title, printFont(TitlePoints, true), gap / 2);
    page.paragraph(summary, text, gap);
    page.paragraph(box.warning, textBold, gap / 2);
    if (!box.minimumPay.isEmpty()) {
        const bool bothLines = !box.threeYearPay.isEmpty();
        page.table(bothLines ? 3 : 2, 3, text, 0);
        page.row({ box.columnPay, box.columnTime, box.columnTotal }, textBold);
        page.row({ box.minimumPay, box.minimumTime, box.minimumTotal }, text);
        if (bothLines)
            page.row({ box.threeYearPay, box.threeYearTime, box.threeYearTotal }, text);
    }
    page.paragraph(box.footnote, text, gap);

    // The column names start every page of the schedule.
    const QFont plain = printFont(TablePoints);
    const QFont bold = printFont(TablePoints, true);
    page.table(1 + schedule.rowCount(), schedule.columnCount(), plain, 1);
    page.row(headerCells(schedule), bold, true);
    for (int row = 0; row < schedule.rowCount(); ++row) {
        const bool subtotal = schedule.index(row, 0).data(Qt::FontRole).value<QFont>().bold();
        page.row(rowCells(schedule, row), subtotal ? bold : plain);
    }
    QTextDocument& document = page.finish();
    document.print(&device);
    return document.pageCount();
}

} // namespace quenlow
