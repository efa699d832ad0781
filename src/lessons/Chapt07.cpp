/*
 * Builds Chapter 7's window from its page list, then puts the sample table on page01 with
 * Notebook2's two pages and the extra-payment calculator on page002. Activation resets both; page
 * changes switch the sample table's method or focus the calculator's name box.
 */
#include "lessons/Chapt07.h"

#include "lessons/Chapt07Calculator.h"
#include "lessons/Chapt07Pages.h"
#include "lessons/kit/PageGeometry.h"

#include "toolkit/EditBox.h"

namespace quenlow {

namespace {
constexpr const char* SampleTablePages[] = { "Page01", "Page02" };
constexpr NestedBook Notebook2 { "Notebook2", acrossPage(192, 130), SampleTablePages };
constexpr OuterPage Pages[] = { { "Overview" }, { "page00" }, { "page01", &Notebook2 }, { "page002" } };
constexpr int DecliningTablePage = 3;
constexpr int ConstantTablePage = 4;
constexpr int CalculatorPage = 5;
} // namespace

ExtraPaymentChapter::ExtraPaymentChapter(QWidget* parent) : ChapterWindow(chapterInfo(7), Pages, parent)
{
    buildLessonPages(*pageBook);
    sampleTable_ = new SampleTablePage(page("page01"), *notebook("Notebook2"));
    calculator_ = new ExtraPaymentCalculatorPage(page("page002"));
    coverPage(*calculator_);
    // The navigation stays locked from runStarted to runFinished, so the page cannot change while
    // a calculation runs.
    connect(calculator_, &PayoffCalculator::runStarted, this, [this] { setNavigationLocked(true); });
    connect(calculator_, &PayoffCalculator::runFinished, this, [this] { setNavigationLocked(false); });
}

void ExtraPaymentChapter::activationHook()
{
    sampleTable_->resetForActivation();
    calculator_->resetForActivation();
}

void ExtraPaymentChapter::pageHook(int page, int from)
{
    // Only the page arrived at matters here; the page left is ignored.
    Q_UNUSED(from)
    if (page == DecliningTablePage)
        sampleTable_->showMethod(SampleTablePage::Method::Declining);
    else if (page == ConstantTablePage)
        sampleTable_->showMethod(SampleTablePage::Method::Constant);
    else if (page == CalculatorPage)
        calculator_->nameBox()->setFocus(Qt::OtherFocusReason);
}

} // namespace quenlow
