#include "lessons/Chapt01.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_001::TChapter_001(QWidget* parent) : ChapterWindow(chapterInfo(1), parent)
{
    buildPages({ "page00", "page01", "page02", "page03", "Page04" },
        {});
}

int TChapter_001::countPages() const
{
    return Notebook1->pageCount();
}

} // namespace quenlow
