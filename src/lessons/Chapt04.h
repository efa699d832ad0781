#pragma once
// Chapter 4: year-to-date totals of five years of payments.
//
// Flow: page 1 is the overview -> pages 2 to 4 show the December payments of both methods,
// pages 3 and 4 with payment 24 highlighted -> pages 5 to 9 show the yearly totals with the
// principal and then the percentage columns highlighted, card first -> page 10 is the bottom
// line with the interest-cost chart. Every page step first plains the group the page before
// highlighted, so a cell two groups share (IPct35) is green exactly where a text talks about it.

#include "lessons/Chapt04Tables.h"
#include "lessons/kit/ChapterWindow.h"

namespace quenlow {

class YearToDateChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit YearToDateChapter(QWidget* parent = nullptr);

    // The styling routines; each does nothing when its lead cell already has its colours.
    void HighlightRow24();
    void PlainRow24();
    void HighlightCardPrincipal();
    void PlainCardPrincipal();
    void HighlightLoanPrincipal();
    void PlainLoanPrincipal();
    void HighlightCardPercent();
    void PlainCardPercent();
    void HighlightLoanPercent();
    void PlainLoanPercent();

protected:
    void pageHook(int page, int from) override;

private:
    void restylePrincipal(const CellGrid& table, bool highlighted);
    void restylePercent(const CellGrid& table, bool highlighted);

    MonthlyTables monthly_ {};
    YearlyTables yearly_ {};
};

} // namespace quenlow
