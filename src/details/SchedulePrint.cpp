#include "details/SchedulePrint.h"

#include "details/ThreeYearPanel.h"
#include "toolkit/Fonts.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace quenlow {

namespace {

// Point sizes on paper (the screen fonts are sized in pixels, which a printer does not share).
constexpr qreal TitlePoints = 14;
constexpr qreal TextPoints = 9;
constexpr qreal TablePoints = 8;
constexpr qreal RowPaddingShare = 0.35;  // of a line's height, above and below a table row

QFont printFont(qreal points, bool bold = false)
{
    QFont font = fonts::arial(12, bold);
    font.setPointSizeF(points);
    return font;
}

class PagePainter {
public:
    PagePainter(QPagedPaintDevice& device) : device_(device), painter_(&device)
    {
        area_ = QRectF(0, 0, device.width(), device.height());
        y_ = area_.top();
    }
    int pages() const { return pages_; }
    qreal width() const { return area_.width(); }
    QPainter& painter() { return painter_; }

    // Room for `height` more on this page, or a new page.
    bool ensureRoom(qreal height)
    {
        if (y_ + height <= area_.bottom() || y_ == area_.top())
            return false;
        device_.newPage();
        ++pages_;
        y_ = area_.top();
        return true;
    }
    void paragraph(const QString& text, const QFont& font, qreal gapAfter)
    {
        painter_.setFont(font);
        const QRectF bounds = painter_.boundingRect(QRectF(0, 0, width(), 1e6), Qt::TextWordWrap, text);
        ensureRoom(bounds.height());
        painter_.drawText(QRectF(area_.left(), y_, width(), bounds.height()), Qt::TextWordWrap, text);
        y_ += bounds.height() + gapAfter;
    }
    // A row of cells across the page, each cell's text wrapped inside it; the row is as tall as
    // its tallest cell. A header row is ruled off underneath.
    void row(const QStringList& cells, const QFont& font, bool header)
    {
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &device_);
        const qreal pad = metrics.height() * RowPaddingShare;
        const qreal cellWidth = width() / cells.size();
        qreal textHeight = metrics.height();
        for (const QString& cell : cells) {
            const QRectF room(0, 0, cellWidth - 2 * pad, 1e6);
            textHeight = std::max(textHeight, painter_.boundingRect(room, Qt::TextWordWrap, cell).height());
        }
        const qreal height = textHeight + 2 * pad;
        ensureRoom(height);
        for (int i = 0; i < cells.size(); ++i) {
            const QRectF box(area_.left() + i * cellWidth, y_, cellWidth, height);
            const Qt::Alignment align = (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            painter_.drawText(box.adjusted(pad, 0, -pad, 0), int(align) | Qt::TextWordWrap, cells[i]);
        }
        y_ += height;
        if (header)
            painter_.drawLine(QPointF(area_.left(), y_), QPointF(area_.right(), y_));
    }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    QRectF area_;
    qreal y_ = 0;
    int pages_ = 1;
};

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
    PagePainter page(device);
    const QFont text = printFont(TextPoints);
    const QFontMetricsF textMetrics(text, &device);
    const qreal gap = textMetrics.height();

    page.paragraph(title, printFont(TitlePoints, true), gap / 2);
    page.paragraph(summary, text, gap);
    page.paragraph(box.warning, printFont(TextPoints, true), gap / 2);
    if (!box.minimumPay.isEmpty()) {
        const QFont table = printFont(TextPoints);
        page.row({ box.columnPay, box.columnTime, box.columnTotal }, printFont(TextPoints, true), false);
        page.row({ box.minimumPay, box.minimumTime, box.minimumTotal }, table, false);
        if (!box.threeYearPay.isEmpty())
            page.row({ box.threeYearPay, box.threeYearTime, box.threeYearTotal }, table, false);
    }
    page.paragraph(box.footnote, text, gap);

    QStringList header;
    for (int column = 0; column < schedule.columnCount(); ++column)
        header << schedule.headerData(column, Qt::Horizontal).toString();
    const QFont plain = printFont(TablePoints);
    const QFont bold = printFont(TablePoints, true);
    page.row(header, bold, true);
    for (int row = 0; row < schedule.rowCount(); ++row) {
        const bool subtotal = schedule.index(row, 0).data(Qt::FontRole).value<QFont>().bold();
        const QFont& font = subtotal ? bold : plain;
        const QFontMetricsF metrics(font, &device);
        // A new page starts with the column names again.
        if (page.ensureRoom(metrics.height() * (1 + 2 * RowPaddingShare)))
            page.row(header, bold, true);
        page.row(rowCells(schedule, row), font, false);
    }
    return page.pages();
}

} // namespace quenlow
