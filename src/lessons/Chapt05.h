#pragma once
// Chapter 5: new charges and skipped payments.
//
// Flow: page 1 is the overview -> page 2 shows payments 1 to 3 and the first $60.00 of
// purchases -> page 3 lights the starting balance and the new balance -> page 4 adds payments
// 4 to 6 (Panel4thru6) and lights the second new balance -> page 5 lights the two purchases ->
// pages 6 and 7 are the skipped payment, with its row always green. Each Back step restores
// what the Next step into that page produced.

#include "lessons/Chapt05Tables.h"
#include "lessons/kit/ChapterWindow.h"

namespace quenlow {

class NewChargesChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit NewChargesChapter(QWidget* parent = nullptr);

    // The styling routines; each does nothing when its cell already has its colours.
    void HighlightOriginalBal();
    void PlainOriginalBal();
    void HighlightNewBal01();
    void PlainNewBal01();
    void HighlightNewBal02();
    void PlainNewBal02();
    void HighlightPurchases();
    void PlainPurchases();
    // Payments 4 to 6 and the second purchase.
    void ShowPanel4thru6();
    void HidePanel4thru6();

protected:
    void activationHook() override;
    void pageHook(int page, int from) override;

private:
    PurchaseTables purchases_ {};
    SkippedPaymentTables skipped_ {};
};

} // namespace quenlow
