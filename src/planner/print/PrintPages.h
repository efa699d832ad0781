#pragma once
// Painting on paper page by page: a cursor that moves down the page, starts a new page when what
// comes next does not fit, and puts a footer (a title and the page number) at the foot of each.
// Tables are rows of cells in columns of given widths; a caller repeats a table's column names
// when a new page starts.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

namespace quenlow {

/// Plain rows are one line each (figures); wrapped rows wrap their cells at words; a header row
/// wraps and is ruled off underneath.
enum class RowLook { Plain, Wrapped, Header };

struct PrintColumn {
    qreal width = 0;
    Qt::Alignment align = Qt::AlignRight;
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

    /// The height a row of `cells` needs, each wrapped within its column.
    qreal rowHeight(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font);
    /// A row of `height`: rowHeight's for wrapped cells, plainRowHeight's for plain ones (which
    /// skips measuring every cell of a long table).
    void row(const QStringList& cells, const std::vector<PrintColumn>& columns, const QFont& font, qreal height,
             RowLook look);
    /// A single-line row's height in `font`.
    qreal plainRowHeight(const QFont& font) const;

private:
    void drawFooter();

    QPagedPaintDevice& device_;
    QPainter painter_;
    QString footer_;
    QFont footerFont_;
    QRectF area_;  ///< the page less the footer
    qreal y_ = 0;
    int pages_ = 1;
};

}  // namespace quenlow
