#include "lessons/Chapt09.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_009::TChapter_009(QWidget* parent) : ChapterWindow(chapterInfo(9), parent)
{
    buildPages({ "Overview", "page02", "page03" },
        { { "Notebook2", "page02", QRect(309, 8, 263, 273), { "Page00", "Page01", "Page02", "Page03", "Page04", "page05", "page06", "page07", "page08" } } });
    setPagePlaces({ { "Overview" }, { "page02" }, { "page03" } });
}

int TChapter_009::countPages() const
{
    return 3;
}

} // namespace quenlow
