#pragma once
// Chapter 3: minimum payments against constant payments, stepped through a payment grid.
//
// Flow: activation titles the grid for the card and loads the card's year -> page 2 shows
// row 1, "Next Pmt" adds a row, "Show All" the rest -> leaving page 2 completes the table ->
// pages 3 to 6 light up the Payment and Principal columns -> page 7 restarts the grid with the
// loan's year -> pages 8 to 11 light up its columns. Back from page 7 rebuilds the card's year.

#include "lessons/Chapt03Pages.h"
#include "lessons/Chapt03Schedules.h"
#include "lessons/kit/ChapterWindow.h"

class QLabel;
class QPushButton;

namespace quenlow {

class CellGrid;

class MinimumVsConstantChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit MinimumVsConstantChapter(QWidget* parent = nullptr);

public Q_SLOTS:
    void NextPmtClick();
    void ShowAllClick();

protected:
    void activationHook() override;
    void pageHook(int page, int from) override;

private:
    void nextPageSteps(int page, int from);
    void backPageSteps(int page, int from);

    void LoadMinimumPayments();
    void LoadConstantPayments();
    void AddPaymentRow();
    void ClearGrid();
    void ColourColumns();
    void restartTable(const char* title);
    void completeTable(int explanationIndex);
    void hideStepInstructions(int explanationIndex);
    void setStepButtonsVisible(bool visible);

    PageBook* Notebook2 = nullptr;
    CellGrid* GridCells = nullptr;
    QLabel* GridTitle = nullptr;
    QPushButton* NextPmt = nullptr;
    QPushButton* ShowAll = nullptr;
    StepInstructions steps_ {};

    PaymentSchedule Schedule {}; // the table now loaded
    int RowsShown = 0;
    double TotalPaid = 0.0;
    double TotalInterest = 0.0;
    double TotalPrincipal = 0.0;
};

} // namespace quenlow
