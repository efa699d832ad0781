#include "lessons/Chapt02.h"

#include "lessons/Chapt02Pages.h"
#include "lessons/Chapt02Calculator.h"
#include "toolkit/PageBook.h"
#include "toolkit/PictureButton.h"

#include <QLineEdit>

namespace quenlow {

namespace {
constexpr int CalculatorPage = 8;
}

TChapter_002::TChapter_002(QWidget* parent) : ChapterWindow(chapterInfo(2), parent)
{
    buildPages({ "Summary", "page00", "page01", "page02", "page03", "page04", "page05", "Page06" });
    buildTermsPages(*Notebook1);
    calculator_ = new PayoffCalculatorPage(page("Page06"),
        { [this] { LockNavigation(); }, [this] { UnlockNavigation(); } });
}

int TChapter_002::countPages() const
{
    return Notebook1->pageCount();
}

void TChapter_002::activationHook()
{
    calculator_->resetForActivation();
}

void TChapter_002::pageHook(int page, int from)
{
    // Arriving on the calculator by Next puts the caret straight into the creditor name.
    if (page == CalculatorPage && from < page)
        calculator_->nameBox()->setFocus(Qt::OtherFocusReason);
}

void TChapter_002::LockNavigation()
{
    setNavigationEnabled(false);
}

void TChapter_002::UnlockNavigation()
{
    setNavigationEnabled(true);
}

void TChapter_002::setNavigationEnabled(bool enabled)
{
    // Next Page and Prev Chapter are hidden on the calculator page, so these four are the ways out.
    for (PictureButton* button : { BtnQuit, BtnContents, BtnBack, BtnNextChapt }) {
        button->setEnabled(enabled);
        button->repaint();
    }
}

} // namespace quenlow
