#include "lessons/Chapt05.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_005::TChapter_005(QWidget* parent) : ChapterWindow(chapterInfo(5), parent)
{
    buildPages({ "Overview", "Page00", "page01", "page02" },
        { { "Notebook2", "Page00", QRect(0, 205, 578, 120), { "Page00", "Page01", "page02", "page03" } } });
    setPagePlaces({ { "Overview" }, { "Page00", "Notebook2", "Page00" }, { "Page00", "Notebook2", "Page01" },
        { "Page00", "Notebook2", "page02" }, { "Page00", "Notebook2", "page03" }, { "page01" }, { "page02" } });
}

int TChapter_005::countPages() const
{
    return notebook("Notebook2")->pageCount() + Notebook1->pageCount() - 1;
}

} // namespace quenlow
