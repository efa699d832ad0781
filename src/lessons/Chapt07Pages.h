#pragma once
// Chapter 7's lesson pages: the overview, the five example cards, and the sample table that
// shows, for the declining and then the constant payment method, what $5, $10 or $20 more on
// every payment saves in interest. Each method remembers the extra amount last chosen on it.

#include "lessons/Chapt07Figures.h"

#include <QObject>

class QLabel;
class QPushButton;

namespace quenlow {

class CellGrid;
class FigureSpan;
class PageBook;

// The lesson texts of the overview and the card page.
void buildLessonPages(PageBook& notebook1);

// The table page shared by pages 3 (declining method) and 4 (constant method).
class SampleTablePage final : public QObject {
    Q_OBJECT
public:
    enum class Method { Declining, Constant };

    SampleTablePage(QWidget* tablePage, PageBook& notebook2);

    // Activation: both methods back to $5, the declining figures loaded.
    void resetForActivation();
    // The page of `method` is shown: its colours, title and figures at its own level.
    void showMethod(Method method);

    ExtraLevel DecliningLevel = 1;
    ExtraLevel ConstantLevel = 1;
    ExtraLevel ShownLevel = 0;

public Q_SLOTS:
    void BtnPlus05Click() { chooseLevel(1); }
    void BtnPlus10Click() { chooseLevel(2); }
    void BtnPlus20Click() { chooseLevel(3); }

private:
    void chooseLevel(ExtraLevel level);
    void FillBaseColumn();
    void FillExtraColumns();
    void ShowDecliningSummary();
    void ShowConstantSummary();
    double shownTotal(int column) const;

    CellGrid* grid = nullptr;
    QLabel* Title01 = nullptr;
    Method method_ = Method::Declining;
    SampleTable table_;
    // The figures of the two summaries, spans of their sentences.
    FigureSpan* lblExtraPg2 = nullptr;
    FigureSpan* lblSavingsPg2 = nullptr;
    FigureSpan* lblPercentPg2 = nullptr;
    FigureSpan* lblExtraPg3 = nullptr;
    FigureSpan* lblSavingsPg3 = nullptr;
    FigureSpan* lblTotalSavingsPg3 = nullptr;
    FigureSpan* lblPercentPg3 = nullptr;
};

} // namespace quenlow
