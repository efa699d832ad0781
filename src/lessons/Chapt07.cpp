#include "lessons/Chapt07.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_007::TChapter_007(QWidget* parent) : ChapterWindow(chapterInfo(7), parent)
{
    buildPages({ "Overview", "page00", "page01", "page002" },
        { { "Notebook2", "page01", QRect(0, 225, 578, 100), { "Page01", "Page02" } } });
    setPagePlaces({ { "Overview" }, { "page00" }, { "page01", "Notebook2", "Page01" }, { "page01", "Notebook2", "Page02" },
        { "page002" } });
}

int TChapter_007::countPages() const
{
    return 5;
}

} // namespace quenlow
