#include "lessons/Chapt03.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_003::TChapter_003(QWidget* parent) : ChapterWindow(chapterInfo(3), parent)
{
    buildPages({ "Summary", "page00" },
        { { "Notebook2", "page00", QRect(0, 205, 578, 120), { "page00", "page01", "page02", "page03", "page04", "page05", "Page06", "page07", "page08", "page09" } } });
    setPagePlaces({ { "Summary" }, { "page00", "Notebook2", "page00" }, { "page00", "Notebook2", "page01" },
        { "page00", "Notebook2", "page02" }, { "page00", "Notebook2", "page03" }, { "page00", "Notebook2", "page04" },
        { "page00", "Notebook2", "page05" }, { "page00", "Notebook2", "Page06" }, { "page00", "Notebook2", "page07" },
        { "page00", "Notebook2", "page08" }, { "page00", "Notebook2", "page09" } });
}

int TChapter_003::countPages() const
{
    return notebook("Notebook2")->pageCount() + 1;
}

} // namespace quenlow
