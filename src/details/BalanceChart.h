#pragma once
// The balance month by month, one line per run, on a cached picture drawn once per size (at
// the screen's device pixel ratio); the pointer or the Left and Right keys pick a month, and the
// readout under the chart names the month, each run's balance and the interest paid so far.

#include "engine/PayoffSchedule.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

namespace quenlow {

struct ChartSeries {
    QString name;
    QColor color;
    const PayoffSchedule* schedule = nullptr;
};

class BalanceChart final : public QWidget {
    Q_OBJECT
public:
    BalanceChart(std::vector<ChartSeries> series, QWidget* parent = nullptr);

    int month() const { return month_; }  // 0 while none is picked
    int lastMonth() const { return lastMonth_; }
    void setMonth(int month);
    QString readout() const;

    QSize sizeHint() const override { return { 640, 300 }; }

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
    QRect plotArea() const;
    double xOf(double month) const;
    double yOf(double balance) const;
    void renderPicture();

    std::vector<ChartSeries> series_;
    int lastMonth_ = 0;
    double topBalance_ = 0;
    int month_ = 0;
    QPixmap picture_;
    bool pictureStale_ = true;
};

} // namespace quenlow
