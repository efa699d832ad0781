#pragma once
// Chapter 2's last page: a payoff calculator for one of the user's own cards. It reads the three
// boxes through the engine's box rules, checks the first payment, and runs the month-by-month
// simulation with minimum (declining) payments, showing the totals and a gauge as it goes. A
// Stop button ends a long run; the window's navigation is locked while one is in progress.

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quenlow {

class ClickLabel;
class Gauge;
class Panel;
struct PayoffRun;

class PayoffCalculatorPage final : public QWidget {
    Q_OBJECT
public:
    struct NavigationLock {
        std::function<void()> LockNavigation;
        std::function<void()> UnlockNavigation;
    };

    PayoffCalculatorPage(QWidget* page, NavigationLock navigation);

    // The activation step: notice, "why" panel and Stop hidden, the stored amounts cleared.
    void resetForActivation();
    QLineEdit* nameBox() const { return EditName; }

    // The amounts last read from the boxes, and the check's working values.
    double APR = 0;
    double Balance = 0;
    double Payment = 0;
    double Rate = 0;
    double Minimum = 0;

public Q_SLOTS:
    void BtnGoFigureClick();
    void BtnStopClick();
    void EditAprExit();
    void EditBalExit();
    void EditPmtExit();

private:
    void buildInputs();
    void buildResults();
    void readBox(QLineEdit* box, bool isAprBox, double& amount);
    void runPageCalculation();
    void ShowPayoffResults(const PayoffRun& run);
    void showResults(int progress, int years, int months, const QString& payments, const QString& interest,
        const QString& paid, const QString& average);
    void repaintResults();
    void pumpEvents();

    NavigationLock navigation_;
    // The run's stop flag lives apart from the page so that a run never reads a destroyed page.
    std::shared_ptr<bool> StopRequested = std::make_shared<bool>(false);

    Panel* EditPanel = nullptr;
    QLineEdit* EditName = nullptr;
    QLineEdit* EditApr = nullptr;
    QLineEdit* EditBal = nullptr;
    QLineEdit* EditPmt = nullptr;
    QPushButton* BtnGoFigure = nullptr;
    QPushButton* BtnStop = nullptr;
    QLabel* LblAbort = nullptr;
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
