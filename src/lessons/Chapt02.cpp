#include "Chapt02.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_002::TChapter_002(QWidget* parent) : ChapterWindow(chapterInfo(2), parent)
{
    buildPages({ "Summary", "page00", "page01", "page02", "page03", "page04", "page05", "Page06" });
}

int TChapter_002::countPages() const
{
    return Notebook1->pageCount();
}

} // namespace quenlow
