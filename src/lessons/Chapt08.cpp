#include "lessons/Chapt08.h"

namespace quenlow {

namespace {
constexpr const char* PieStagePages[] = { "page00", "page01", "page02", "page03", "page04", "page05" };
constexpr NestedBook Notebook3 { "Notebook3", { 168, 40, 395, 169 }, PieStagePages, false };
constexpr const char* SnowballChartPages[] = { "page01", "page02", "page03" };
constexpr NestedBook Notebook2 { "Notebook2", { 0, 100, 578, 225 }, SnowballChartPages };
constexpr OuterPage Pages[] = { { "Overview" }, { "MaximizingYourMoney" }, { "PieCharts", &Notebook3 }, { "WhatIsPledgeMoney" }, { "DeterminingPledgeMoney" }, { "CombiningTheTwo" }, { "page01", &Notebook2 } };
} // namespace

TChapter_008::TChapter_008(QWidget* parent) : ChapterWindow(chapterInfo(8), Pages, parent)
{
}

} // namespace quenlow
