#include "lessons/Chapt02.h"

#include "lessons/Chapt02Calculator.h"
#include "lessons/Chapt02Pages.h"

#include "toolkit/EditBox.h"

namespace quenlow {

namespace {
constexpr OuterPage Pages[] = { { "Summary" }, { "page00" }, { "page01" }, { "page02" }, { "page03" }, { "page04" },
    { "page05" }, { "Page06" } };
constexpr int CalculatorPage = 8;
} // namespace

TermsChapter::TermsChapter(QWidget* parent) : ChapterWindow(chapterInfo(2), Pages, parent)
{
    buildTermsPages(*pageBook);
    calculator_ = new PayoffCalculatorPage(page("Page06"));
    coverPage(*calculator_);
    connect(calculator_, &PayoffCalculatorPage::runStarted, this, [this] { setNavigationLocked(true); });
    connect(calculator_, &PayoffCalculatorPage::runFinished, this, [this] { setNavigationLocked(false); });
}

void TermsChapter::activationHook()
{
    calculator_->resetForActivation();
}

void TermsChapter::pageHook(int page, int from)
{
    // Arriving on the calculator by Next puts the caret straight into the creditor name.
    if (page == CalculatorPage && from < page)
        calculator_->nameBox()->setFocus(Qt::OtherFocusReason);
}

} // namespace quenlow
