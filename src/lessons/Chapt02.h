#pragma once
// Chapter 2: the terms the later chapters calculate with, and a payoff calculator for the
// user's own card on its last page.
//
// Flow: activation resets the calculator page -> pages 1 to 7 are lesson text -> Next onto
// page 8 puts the caret into the creditor name -> a calculation locks the window's navigation
// until it ends or is stopped.

#include "lessons/kit/ChapterWindow.h"

namespace quenlow {

class PayoffCalculatorPage;

class TermsChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit TermsChapter(QWidget* parent = nullptr);

    PayoffCalculatorPage* calculator() const { return calculator_; }

protected:
    void activationHook() override;
    void pageHook(int page, int from) override;

private:
    PayoffCalculatorPage* calculator_ = nullptr;
};

} // namespace quenlow
