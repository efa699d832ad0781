#pragma once
// "Your card in detail": the card last calculated, month by month (Schedule), as a balance
// chart (Chart) and in the box US card statements print (Three years), with Save as CSV and
// Print. Everything is worked out once, when the window opens, from the calculator's inputs.

#include "details/DetailsRequest.h"
#include "engine/DetailsFigures.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTableView;

namespace quenlow {

class BalanceChart;
class ScheduleModel;

class DetailsWindow final : public QDialog {
    Q_OBJECT
public:
    DetailsWindow(const DetailsRequest& request, QWidget* parent = nullptr);
    ~DetailsWindow() override;

    const DetailsFigures& figures() const { return figures_; }
    ScheduleModel* scheduleModel() const { return model_; }

    // Writes the schedule to `path` in one piece; on failure shows the error and leaves no file.
    bool saveCsv(const QString& path);
    // Paints the window's figures for paper; returns the page count.
    int print(QPagedPaintDevice& device) const;

public Q_SLOTS:
    void BtnSaveCsvClick();
    void BtnPrintClick();
    // Adds the card to the plan open last in the planner and says what came of it.
    void BtnAddToPlanClick();

private:
    QWidget* buildScheduleTab();
    QWidget* buildChartTab();
    QString summary() const;

    DetailsRequest request_;
    DetailsFigures figures_;
    ScheduleModel* model_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* table_ = nullptr;
    BalanceChart* chart_ = nullptr;
    QLabel* readout_ = nullptr;
    QLabel* planAnswer_ = nullptr;
};

} // namespace quenlow
