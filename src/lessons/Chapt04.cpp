#include "lessons/Chapt04.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_004::TChapter_004(QWidget* parent) : ChapterWindow(chapterInfo(4), parent)
{
    buildPages({ "Summary", "page00", "page01", "Page02" },
        { { "Notebook2", "page00", QRect(0, 205, 578, 120), { "Page00", "page01", "page02" } },
        { "Notebook3", "page01", QRect(0, 205, 578, 120), { "page00", "page01", "page02", "page03", "page04" } } });
    setPagePlaces({ { "Summary" }, { "page00", "Notebook2", "Page00" }, { "page00", "Notebook2", "page01" },
        { "page00", "Notebook2", "page02" }, { "page01", "Notebook3", "page00" }, { "page01", "Notebook3", "page01" },
        { "page01", "Notebook3", "page02" }, { "page01", "Notebook3", "page03" }, { "page01", "Notebook3", "page04" },
        { "Page02" } });
}

int TChapter_004::countPages() const
{
    return notebook("Notebook2")->pageCount() + notebook("Notebook3")->pageCount() + 2;
}

} // namespace quenlow
