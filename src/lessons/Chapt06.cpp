#include "lessons/Chapt06.h"

namespace quenlow {

namespace {
constexpr const char* InterestGraphPages[] = { "page00", "page01", "page02" };
constexpr NestedBook Notebook2 { "Notebook2", { 378, 40, 196, 280 }, InterestGraphPages };
constexpr const char* TimeGraphPages[] = { "page00", "page01", "page02" };
constexpr NestedBook Notebook3 { "Notebook3", { 378, 40, 196, 280 }, TimeGraphPages };
constexpr OuterPage Pages[] = { { "Overview" }, { "page00" }, { "Page01", &Notebook2 }, { "page02", &Notebook3 } };
} // namespace

TChapter_006::TChapter_006(QWidget* parent) : ChapterWindow(chapterInfo(6), Pages, parent)
{
}

} // namespace quenlow
