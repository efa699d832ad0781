#pragma once
// The plan's balances over time: one band per debt, stacked in plan order, with the total owed
// without the plan (each debt alone at its own payment) as a line, and under it the readout of
// the month the pointer or the arrow keys pick.

#include "planner/results/PlanResults.h"

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;

namespace quenlow {

class PlanChartPlot;

class PlanChart : public QWidget {
    Q_OBJECT
public:
    explicit PlanChart(QWidget* parent = nullptr);

    /// Charts `results` as they were worked out (nothing is worked out again); null shows the
    /// empty chart.
    void setResults(std::shared_ptr<const PlanResults> results);

    int month() const;  ///< the month read out, 0 while none is picked
    void setMonth(int month);
    int lastMonth() const;
    QString readout() const;
    PlanChartPlot* plot() const { return plot_; }

Q_SIGNALS:
    void readoutChanged(const QString& text);

private:
    PlanChartPlot* plot_;
    QLabel* readout_;
};

}  // namespace quenlow
