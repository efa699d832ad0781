#include "lessons/Chapt08.h"

#include "toolkit/PageBook.h"

namespace quenlow {

TChapter_008::TChapter_008(QWidget* parent) : ChapterWindow(chapterInfo(8), parent)
{
    buildPages({ "Overview", "MaximizingYourMoney", "PieCharts", "WhatIsPledgeMoney", "DeterminingPledgeMoney", "CombiningTheTwo", "page01" },
        { { "Notebook3", "PieCharts", QRect(168, 40, 395, 169), { "page00", "page01", "page02", "page03", "page04", "page05" } },
        { "Notebook2", "page01", QRect(0, 100, 578, 225), { "page01", "page02", "page03" } } });
    setPagePlaces({ { "Overview" }, { "MaximizingYourMoney" }, { "PieCharts", "Notebook3", "page00" }, { "WhatIsPledgeMoney" },
        { "DeterminingPledgeMoney" }, { "CombiningTheTwo" }, { "page01", "Notebook2", "page01" },
        { "page01", "Notebook2", "page02" }, { "page01", "Notebook2", "page03" } });
}

int TChapter_008::countPages() const
{
    return 9;
}

} // namespace quenlow
