#pragma once
// Painting on paper page by page: a cursor that moves down the page, starts a new page when what
// comes next does not fit, and puts a footer (a title and the page number) at the foot of each.
// Tables are rows of cells in columns of given widths, their column names at the top of every
// page they run onto, and a page break never leaves one row alone at the foot of a page or at the
// head of the next. The Details window and the planner print through it.

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace quenlow {

/// Margins a home printer keeps all round: half an inch, in points.
inline constexpr qreal HomeMarginPoints = 36;

/// The paper of the locale's country: Letter where it is the usual paper, A4 elsewhere.
QPageSize LocalePaper(const QLocale& locale = QLocale());

/// Sets a printer or PDF writer up: portrait, margins a home printer keeps (more where the printer
/// asks for more), on the paper the printer has chosen when `printerChoosesPaper`, else on the
/// locale's paper.
void SetUpHomePaper(QPagedPaintDevice& device, bool printerChoosesPaper, const QLocale& locale = QLocale());

/// Plain rows are one line each (figures); wrapped rows wrap their cells at words; a header row
/// wraps and is ruled off underneath; a group row (names over several columns each) wraps and
/// rules off each name across the columns it stands over.
enum class RowLook { Plain, Wrapped, Header, Group };

struct PrintColumn {
    qreal width = 0;
    Qt::Alignment align = Qt::AlignRight;
};

/// A row of column names over columns of their own (a name over several columns of the table
/// below it is one cell as wide as they are).
struct PrintHeaderRow {
    QStringList cells;
    std::vector<PrintColumn> columns;
};

/// One row of a table's body.
struct PrintRow {
    QStringList cells;
    bool bold = false;  ///< a totals or subtotal row
};

/// A table for PrintPages::table. Its rows are asked for as they are painted, so a table of
/// 1,200 months never holds more than one row of text at a time.
struct PrintTable {
    QString caption;  ///< a heading (bold, two points larger) kept with the first rows; may be empty
    std::vector<PrintHeaderRow> header;  ///< the last row is ruled off
    std::vector<PrintColumn> columns;
    qreal points = 8;               ///< the size of its text
    RowLook look = RowLook::Plain;  ///< Plain or Wrapped
    int rowCount = 0;
    std::function<PrintRow(int)> row;
};

class PrintPages {
public:
    PrintPages(QPagedPaintDevice& device, QString footer);
    ~PrintPages();
    PrintPages(const PrintPages&) = delete;
    PrintPages& operator=(const PrintPages&) = delete;

    /// False when the device could not be painted on (a printer or file that failed to open).
    bool active() const { return painter_.isActive(); }
    int pages() const { return pages_; }
    qreal width() const { return area_.width(); }
    /// The height a page holds above its footer.
    qreal pageHeight() const { return area_.height(); }
    /// A font `points` high on this device.
    QFont font(qreal points, bool bold = false) const;
    qreal lineHeight(const QFont& font) const;
    QFontMetricsF metrics(const QFont& font) const;

    /// Starts a new page unless `height` more fits on this one (or this one is still empty);
    /// true when it did.
    bool ensureRoom(qreal height);
    void skip(qreal height);
    /// Text wrapped at the page width.
    void paragraph(const QString& text, const QFont& font, qreal gapAfter);
    qreal paragraphHeight(const QString& text, const QFont& font);

    /// The table's caption and rows under its column names, which come again at the top of each
    /// page it runs onto. The caption, the column names and the first two rows start together;
    /// a break leaves at least two rows on each side, unless a page holds fewer than that. A
    /// table without rows prints nothing.
    void table(const PrintTable& table);

    /// The height a row of `cells` needs, each wrapped within its column.
    qreal rowHeight(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font);
    /// A row of `height`: rowHeight's for wrapped cells, plainRowHeight's for plain ones (which
    /// skips measuring every cell of a long table).
    void row(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font, qreal height,
             RowLook look);
    /// A single-line row's height in `font`.
    qreal plainRowHeight(const QFont& font) const;

private:
    void newPage();
    void drawFooter();
    qreal headerHeight(const PrintTable& table, const QFont& bold);
    void drawHeader(const PrintTable& table, const QFont& bold);
    void paintRow(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font, qreal height,
                  RowLook look);

    QPagedPaintDevice& device_;
    QPainter painter_;
    QString footer_;
    QFont footerFont_;
    QRectF area_;  ///< the page less the footer
    qreal y_ = 0;
    int pages_ = 1;
};

}  // namespace quenlow
