#pragma once
// Chapter 7: what adding an extra amount to every payment saves.
//
// Flow: activation resets the sample table's levels and the calculator -> pages 3 and 4 show
// the sample table for the declining and the constant method, each remembering its own extra
// amount -> page 5 is the extra-payment calculator, which locks the navigation while it runs.

#include "lessons/kit/ChapterWindow.h"

namespace quenlow {

class ExtraPaymentCalculatorPage;
class SampleTablePage;

class ExtraPaymentChapter final : public ChapterWindow {
    Q_OBJECT
public:
    explicit ExtraPaymentChapter(QWidget* parent = nullptr);

    ExtraPaymentCalculatorPage* calculator() const { return calculator_; }

protected:
    void activationHook() override;
    void pageHook(int page, int from) override;

private:
    ExtraPaymentCalculatorPage* calculator_ = nullptr;
    SampleTablePage* sampleTable_ = nullptr;
};

} // namespace quenlow
