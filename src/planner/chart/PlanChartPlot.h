#pragma once
// The drawing of the plan chart: the debts' balances as stacked bands in plan order and the total
// owed without the plan as a line, the months of changes (a triangle) and of promotions ending (a
// diamond) marked along the plot's top, with a legend above and the axes in dollars and calendar
// years. The picture is drawn once per size and plan at the screen's device pixel ratio; the
// pointer or the arrow keys (Home and End too) pick a month, marked on top of it.

#include "planner/chart/PlanChartData.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

namespace quenlow {

class PlanChartPlot final : public QWidget {
    Q_OBJECT
public:
    explicit PlanChartPlot(QWidget* parent = nullptr);

    void setData(PlanChartData data);
    const PlanChartData& data() const { return data_; }

    int month() const { return month_; }  ///< 0 while none is picked
    void setMonth(int month);
    /// The picked month's figures, or what to do to see them.
    QString readout() const;

    /// Where the bands are drawn; the picture's size is the widget's.
    QRect plotArea() const
    {
        layOut();
        return plot_;
    }
    /// The chart without the month marker and the focus mark, drawn for `ratio` device pixels
    /// per pixel.
    QImage picture(qreal ratio) const;

    /// A label under the time axis: the start month ("Dec 2026") or a calendar year ("2027").
    struct TimeLabel {
        QString text;
        QRectF box;
        Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop;
    };
    /// The labels under the time axis, left to right, as they are drawn.
    std::vector<TimeLabel> timeLabels() const;

    QSize sizeHint() const override { return {640, 320}; }
    QSize minimumSizeHint() const override { return {320, 200}; }

Q_SIGNALS:
    void readoutChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Swatch { Box, Line, ChangeMark, PromoEndMark };
    struct LegendEntry {
        QRect swatch;
        QRect text;
        QString label;
        QColor color;
        Swatch look = Swatch::Box;  ///< the baseline's entry shows a line, the debts' a filled box
    };

    void layOut() const;  // for the current size and data, when either changed
    void announce();
    double xOf(double month) const;
    double yOf(double cents) const;
    void drawAxes(QPainter& painter) const;
    void drawBands(QPainter& painter, qreal ratio) const;
    void drawBaseline(QPainter& painter, qreal ratio) const;
    void drawMarks(QPainter& painter) const;
    void drawLegend(QPainter& painter) const;
    int januaryOf(int year) const;  ///< the month whose end is the start of `year`
    std::vector<int> gridYears() const;
    std::vector<int> sampledMonths(int lastMonth, qreal ratio) const;

    PlanChartData data_;
    int month_ = 0;
    // The layout, worked out again when the size or the data changed (a hidden widget gets
    // no resize event until it is shown, yet may be drawn).
    mutable bool layoutStale_ = true;
    mutable QSize laidOutFor_;
    mutable QRect plot_;
    mutable std::vector<LegendEntry> legend_;
    mutable double yStep_ = 1;       ///< dollars between the balance grid lines
    mutable double yTopCents_ = 1;  ///< the balance at the top of the plot, a whole number of steps
    QImage cache_;
    bool cacheStale_ = true;
};

}  // namespace quenlow
