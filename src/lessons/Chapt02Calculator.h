#pragma once
// Chapter 2's last page: a payoff calculator for one of the user's own cards. It runs the
// month-by-month simulation with minimum (declining) payments and shows the payoff time, the
// payments, the interest, the money paid and the average payment, with a gauge as it goes.
// At 0% the lesson's shortcut works the figures out directly. The Calculate flow and
// everything a calculator page does with its boxes and its runs come from PayoffCalculator.

#include "lessons/kit/PayoffCalculator.h"

class QLineEdit;

namespace quenlow {

class Gauge;
class Panel;

class PayoffCalculatorPage final : public PayoffCalculator {
    Q_OBJECT
public:
    explicit PayoffCalculatorPage(QWidget* page);

    // The activation step: notice, "why" panel and Stop hidden, the stored amounts cleared.
    void resetForActivation();

private:
    CalculationPlan startCalculation(const PayoffInputs& read) override;
    void show(int pass, const PayoffRun& run) override;
    PayoffRun workOutAtZeroRate(const PayoffInputs& inputs) const override;
    void calculationEnded(const PayoffInputs& read) override;

    void buildResults();
    void showResults(int progress, int years, int months, const QString& payments, const QString& interest,
        const QString& paid, const QString& average);

    Panel* EditPanel = nullptr;
    Panel* StdPanel = nullptr;
    Gauge* GaugeBar = nullptr;
    QLineEdit* EditStdYr = nullptr;
    QLineEdit* EditStdMo = nullptr;
    QLineEdit* EditStdPayments = nullptr;
    QLineEdit* EditStdInterest = nullptr;
    QLineEdit* EditStdMoney = nullptr;
    QLineEdit* EditStdAverage = nullptr;
    Panel* PanelWhy = nullptr;
};

} // namespace quenlow
