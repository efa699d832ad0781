#include "toolkit/PrintPages.h"

#include "toolkit/Fonts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextOption>
#include <algorithm>
#include <array>

namespace quenlow {

namespace {

constexpr qreal RowPaddingShare = 0.3;  // of a line's height, above and below a table row
constexpr qreal FooterPoints = 7;
constexpr qreal CellPaddingShare = 0.4;  // of a line's height, at each side of a cell
constexpr std::size_t FewestRowsAlone = 2;  // on either side of a page break

// The countries whose usual paper is Letter (the Unicode CLDR's paper-size table).
constexpr std::array LetterTerritories{
    QLocale::Belize,      QLocale::Canada,    QLocale::Chile,      QLocale::Colombia,
    QLocale::CostaRica,   QLocale::ElSalvador, QLocale::Guatemala, QLocale::Mexico,
    QLocale::Nicaragua,   QLocale::Panama,    QLocale::Philippines, QLocale::PuertoRico,
    QLocale::UnitedStates, QLocale::Venezuela,
};

// Wrapped at words, and inside a word only when it is wider than the room (a long name).
QTextOption wrapping(Qt::Alignment align = Qt::AlignLeft)
{
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// How many of the `left` rows of a table go on this page when `fit` of them fit: all when they
// fit, else as many as leave two for the next page, and none (a new page first) when fewer than
// two would stay here.
std::size_t rowsForThisPage(std::size_t fit, std::size_t left)
{
    if (fit >= left)
        return left;
    const std::size_t kept = std::min(fit, left - std::min(left, FewestRowsAlone));
    return kept >= FewestRowsAlone ? kept : 0;
}

}  // namespace

QPageSize LocalePaper(const QLocale& locale)
{
    const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(), locale.territory())
        != LetterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

void SetUpHomePaper(QPagedPaintDevice& device, bool printerChoosesPaper, const QLocale& locale)
{
    QPageLayout layout = device.pageLayout();
    if (!printerChoosesPaper || !layout.pageSize().isValid())
        layout.setPageSize(LocalePaper(locale));
    layout.setOrientation(QPageLayout::Portrait);
    layout.setUnits(QPageLayout::Point);
    // A printer that cannot print as near the edge keeps its own wider margins.
    const QMarginsF least = layout.minimumMargins();
    layout.setMargins(QMarginsF(std::max(HomeMarginPoints, least.left()), std::max(HomeMarginPoints, least.top()),
                                std::max(HomeMarginPoints, least.right()), std::max(HomeMarginPoints, least.bottom())));
    device.setPageLayout(layout);
}

PrintPages::PrintPages(QPagedPaintDevice& device, QString footer)
    : device_(device)
    , painter_(&device)
    , footer_(std::move(footer))
{
    footerFont_ = font(FooterPoints);
    const qreal footerHeight = lineHeight(footerFont_) * 2;
    area_ = QRectF(0, 0, device.width(), std::max<qreal>(device.height() - footerHeight, footerHeight));
    y_ = area_.top();
}

PrintPages::~PrintPages()
{
    if (active())
        drawFooter();
}

QFont PrintPages::font(qreal points, bool bold) const
{
    // Point sizes on paper: the screen fonts are sized in pixels, which a printer does not share.
    QFont font = fonts::arial(12, bold);
    font.setPointSizeF(points);
    return font;
}

qreal PrintPages::lineHeight(const QFont& font) const
{
    return metrics(font).height();
}

QFontMetricsF PrintPages::metrics(const QFont& font) const
{
    return QFontMetricsF(font, &device_);
}

qreal PrintPages::plainRowHeight(const QFont& font) const
{
    return lineHeight(font) * (1 + 2 * RowPaddingShare);
}

void PrintPages::drawFooter()
{
    painter_.setFont(footerFont_);
    const QRectF foot(area_.left(), device_.height() - lineHeight(footerFont_), area_.width(), lineHeight(footerFont_));
    painter_.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, footer_);
    painter_.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1").arg(pages_));
}

void PrintPages::newPage()
{
    drawFooter();
    device_.newPage();
    ++pages_;
    y_ = area_.top();
}

bool PrintPages::ensureRoom(qreal height)
{
    if (y_ + height <= area_.bottom() || y_ == area_.top())
        return false;
    newPage();
    return true;
}

void PrintPages::skip(qreal height)
{
    y_ += height;
}

qreal PrintPages::paragraphHeight(const QString& text, const QFont& font)
{
    painter_.setFont(font);
    return painter_.boundingRect(QRectF(0, 0, width(), 1e9), text, wrapping()).height();
}

void PrintPages::paragraph(const QString& text, const QFont& font, qreal gapAfter)
{
    const qreal height = paragraphHeight(text, font);
    ensureRoom(height);
    painter_.drawText(QRectF(area_.left(), y_, width(), height), text, wrapping());
    y_ += height + gapAfter;
}

qreal PrintPages::headerHeight(const PrintTable& table, const QFont& bold)
{
    qreal height = 0;
    for (const PrintHeaderRow& header : table.header)
        height += rowHeight(header.cells, header.columns, bold);
    return height;
}

void PrintPages::drawHeader(const PrintTable& table, const QFont& bold)
{
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        const PrintHeaderRow& header = table.header[i];
        paintRow(header.cells, header.columns, bold, rowHeight(header.cells, header.columns, bold),
                 i + 1 == table.header.size() ? RowLook::Header : RowLook::Group);
    }
}

void PrintPages::table(const PrintTable& table)
{
    const QFont plain = font(table.points);
    const QFont bold = font(table.points, true);
    const QFont captionFont = font(table.points + 2, true);
    const qreal captionGap = lineHeight(captionFont) / 3;

    // Every row's height before the first is painted: where a page breaks depends on the rows
    // after it. Plain rows are all one line high, so a long table of figures is measured once.
    const std::size_t count = std::size_t(std::max(table.rowCount, 0));
    if (count == 0)
        return;
    std::vector<qreal> heights(count, std::max(plainRowHeight(plain), plainRowHeight(bold)));
    if (table.look != RowLook::Plain)
        for (std::size_t i = 0; i < count; ++i) {
            const PrintRow row = table.row(int(i));
            heights[i] = rowHeight(row.cells, table.columns, row.bold ? bold : plain);
        }
    const qreal header = headerHeight(table, bold);
    const qreal caption = table.caption.isEmpty() ? 0 : paragraphHeight(table.caption, captionFont) + captionGap;

    // Rows are painted without a check of their own: the room for them is counted here.
    for (std::size_t first = 0; first < count;) {
        qreal y = y_ + (first == 0 ? caption : 0) + header;
        std::size_t fit = 0;
        for (; fit < count - first && y + heights[first + fit] <= area_.bottom(); ++fit)
            y += heights[first + fit];
        std::size_t take = rowsForThisPage(fit, count - first);
        if (take == 0 && y_ != area_.top()) {
            newPage();
            continue;
        }
        // A page too short for the rule still takes what fits, and at least one row.
        if (take == 0)
            take = std::max<std::size_t>(fit, 1);
        if (first == 0 && !table.caption.isEmpty())
            paragraph(table.caption, captionFont, captionGap);
        drawHeader(table, bold);
        for (std::size_t i = first; i < first + take; ++i) {
            const PrintRow row = table.row(int(i));
            paintRow(row.cells, table.columns, row.bold ? bold : plain, heights[i],
                     table.look == RowLook::Plain ? RowLook::Plain : RowLook::Wrapped);
        }
        first += take;
        if (first < count)
            newPage();
    }
}

qreal PrintPages::rowHeight(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font)
{
    painter_.setFont(font);
    const qreal line = lineHeight(font);
    const qreal pad = line * CellPaddingShare;
    qreal textHeight = line;
    for (std::size_t i = 0; i < columns.size() && i < std::size_t(cells.size()); ++i) {
        const QRectF room(0, 0, std::max<qreal>(columns[i].width - 2 * pad, 1), 1e9);
        textHeight = std::max(textHeight, painter_.boundingRect(room, cells[qsizetype(i)], wrapping()).height());
    }
    return textHeight + 2 * line * RowPaddingShare;
}

void PrintPages::row(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font, qreal height,
                     RowLook look)
{
    ensureRoom(height);
    paintRow(cells, columns, font, height, look);
}

void PrintPages::paintRow(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font,
                          qreal height, RowLook look)
{
    painter_.setFont(font);
    const qreal pad = lineHeight(font) * CellPaddingShare;
    qreal x = area_.left();
    for (std::size_t i = 0; i < columns.size() && i < std::size_t(cells.size()); ++i) {
        const QRectF box(x + pad, y_, columns[i].width - 2 * pad, height);
        const Qt::Alignment align = columns[i].align | Qt::AlignVCenter;
        if (look == RowLook::Plain)
            painter_.drawText(box, int(align), cells[qsizetype(i)]);
        else
            painter_.drawText(box, cells[qsizetype(i)], wrapping(align));
        if (look == RowLook::Group && !cells[qsizetype(i)].isEmpty())
            painter_.drawLine(QPointF(box.left(), y_ + height), QPointF(box.right(), y_ + height));
        x += columns[i].width;
    }
    y_ += height;
    if (look == RowLook::Header)
        painter_.drawLine(QPointF(area_.left(), y_), QPointF(x, y_));
}

}  // namespace quenlow
