#include "lessons/Chapt06.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_006::TChapter_006(QWidget* parent) : ChapterWindow(chapterInfo(6), parent)
{
    buildPages({ "Overview", "page00", "Page01", "page02" },
        { { "Notebook2", "Page01", QRect(378, 40, 196, 280), { "page00", "page01", "page02" } },
        { "Notebook3", "page02", QRect(378, 40, 196, 280), { "page00", "page01", "page02" } } });
    setPagePlaces({ { "Overview" }, { "page00" }, { "Page01", "Notebook2", "page00" }, { "Page01", "Notebook2", "page01" },
        { "Page01", "Notebook2", "page02" }, { "page02", "Notebook3", "page00" }, { "page02", "Notebook3", "page01" },
        { "page02", "Notebook3", "page02" } });
}

int TChapter_006::countPages() const
{
    return notebook("Notebook2")->pageCount() + notebook("Notebook3")->pageCount() + 2;
}

} // namespace quenlow
