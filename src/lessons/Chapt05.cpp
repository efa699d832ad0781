#include "lessons/Chapt05.h"

namespace quenlow {

namespace {
constexpr const char* NewPurchasePages[] = { "Page00", "Page01", "page02", "page03" };
constexpr NestedBook Notebook2 { "Notebook2", { 0, 205, 578, 120 }, NewPurchasePages };
constexpr OuterPage Pages[] = { { "Overview" }, { "Page00", &Notebook2 }, { "page01" }, { "page02" } };
} // namespace

TChapter_005::TChapter_005(QWidget* parent) : ChapterWindow(chapterInfo(5), Pages, parent)
{
}

} // namespace quenlow
