#include "lessons/Chapt09.h"

namespace quenlow {

namespace {
constexpr const char* DescriptionPages[] = { "Page00", "Page01", "Page02", "Page03", "Page04", "page05", "page06", "page07", "page08" };
constexpr NestedBook Notebook2 { "Notebook2", { 309, 8, 263, 273 }, DescriptionPages, false };
constexpr OuterPage Pages[] = { { "Overview" }, { "page02", &Notebook2 }, { "page03" } };
} // namespace

TChapter_009::TChapter_009(QWidget* parent) : ChapterWindow(chapterInfo(9), Pages, parent)
{
}

} // namespace quenlow
