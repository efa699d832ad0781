#include "lessons/Chapt07.h"

namespace quenlow {

namespace {
constexpr const char* SampleTablePages[] = { "Page01", "Page02" };
constexpr NestedBook Notebook2 { "Notebook2", { 0, 225, 578, 100 }, SampleTablePages };
constexpr OuterPage Pages[] = { { "Overview" }, { "page00" }, { "page01", &Notebook2 }, { "page002" } };
} // namespace

TChapter_007::TChapter_007(QWidget* parent) : ChapterWindow(chapterInfo(7), Pages, parent)
{
}

} // namespace quenlow
