/*
 * Paints pages through one QPainter that begins on the device when the object is built, with a
 * cursor `y_` moving down the area above the footer. Rows and paragraphs first call ensureRoom,
 * which gives a full page its footer and starts the next one. The destructor draws the last page's
 * footer, so each painted page gets one footer. Heights are measured against the device, so text
 * laid out on screen and text on paper never share measures.
 */
#include "planner/print/PrintPages.h"

#include "toolkit/Fonts.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QTextOption>
#include <algorithm>

namespace quenlow {

namespace {

// A row gets 0.3 of a line above and below, so a plain row is 1.6 lines high; a cell gets 0.4 of a
// line at each side.
constexpr qreal RowPaddingShare = 0.3;  // of a line's height, above and below a table row
constexpr qreal FooterPoints = 7;
constexpr qreal CellPaddingShare = 0.4;  // of a line's height, at each side of a cell

// Wrapped at words, and inside a word only when it is wider than the room (a long name).
QTextOption wrapping(Qt::Alignment align = Qt::AlignLeft)
{
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

}  // namespace

PrintPages::PrintPages(QPagedPaintDevice& device, QString footer)
    : device_(device)
    , painter_(&device)
    , footer_(std::move(footer))
{
    // The area keeps two footer lines clear at the bottom. The max keeps the area at least that
    // tall on a device shorter than the footer.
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
    // Measured against the device, so widths match the printer's resolution.
    return QFontMetricsF(font, &device_);
}

qreal PrintPages::plainRowHeight(const QFont& font) const
{
    return lineHeight(font) * (1 + 2 * RowPaddingShare);
}

void PrintPages::drawFooter()
{
    painter_.setFont(footerFont_);
    // The footer sits on the device's last line, inside the reserved space. `pages_` is the number
    // of the current page.
    const QRectF foot(area_.left(), device_.height() - lineHeight(footerFont_), area_.width(), lineHeight(footerFont_));
    painter_.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, footer_);
    painter_.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1").arg(pages_));
}

bool PrintPages::ensureRoom(qreal height)
{
    // An empty page never moves on, so an item taller than a whole page is drawn there rather than
    // starting page after page.
    if (y_ + height <= area_.bottom() || y_ == area_.top())
        return false;
    drawFooter();
    device_.newPage();
    ++pages_;
    y_ = area_.top();
    return true;
}

void PrintPages::skip(qreal height)
{
    y_ += height;
}

void PrintPages::paragraph(const QString& text, const QFont& font, qreal gapAfter)
{
    painter_.setFont(font);
    // Measured at the page width with unbounded height, so a paragraph that does not fit moves
    // whole to the next page.
    const QRectF bounds = painter_.boundingRect(QRectF(0, 0, width(), 1e9), text, wrapping());
    ensureRoom(bounds.height());
    painter_.drawText(QRectF(area_.left(), y_, width(), bounds.height()), text, wrapping());
    y_ += bounds.height() + gapAfter;
}

qreal PrintPages::rowHeight(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font)
{
    painter_.setFont(font);
    const qreal line = lineHeight(font);
    const qreal pad = line * CellPaddingShare;
    qreal textHeight = line;
    for (std::size_t i = 0; i < columns.size() && i < std::size_t(cells.size()); ++i) {
        // Each cell's room is its column less the padding, and at least 1 wide. A row is never
        // shorter than one line.
        const QRectF room(0, 0, std::max<qreal>(columns[i].width - 2 * pad, 1), 1e9);
        textHeight = std::max(textHeight, painter_.boundingRect(room, cells[qsizetype(i)], wrapping()).height());
    }
    return textHeight + 2 * line * RowPaddingShare;
}

void PrintPages::row(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font, qreal height,
                     RowLook look)
{
    ensureRoom(height);
    painter_.setFont(font);
    const qreal pad = lineHeight(font) * CellPaddingShare;
    qreal x = area_.left();
    for (std::size_t i = 0; i < columns.size() && i < std::size_t(cells.size()); ++i) {
        const QRectF box(x + pad, y_, columns[i].width - 2 * pad, height);
        const Qt::Alignment align = columns[i].align | Qt::AlignVCenter;
        // Plain cells are drawn with flags only, on one line; wrapped and header cells wrap within
        // their box.
        if (look == RowLook::Plain)
            painter_.drawText(box, int(align), cells[qsizetype(i)]);
        else
            painter_.drawText(box, cells[qsizetype(i)], wrapping(align));
        x += columns[i].width;
    }
    y_ += height;
    // The rule under a header row spans only the columns that were drawn.
    if (look == RowLook::Header)
        painter_.drawLine(QPointF(area_.left(), y_), QPointF(x, y_));
}

}  // namespace quenlow
