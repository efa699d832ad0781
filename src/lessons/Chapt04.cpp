#include "lessons/Chapt04.h"

namespace quenlow {

namespace {
constexpr const char* MonthlyTablePages[] = { "Page00", "page01", "page02" };
constexpr NestedBook Notebook2 { "Notebook2", { 0, 205, 578, 120 }, MonthlyTablePages };
constexpr const char* YearlyTotalPages[] = { "page00", "page01", "page02", "page03", "page04" };
constexpr NestedBook Notebook3 { "Notebook3", { 0, 205, 578, 120 }, YearlyTotalPages };
constexpr OuterPage Pages[] = { { "Summary" }, { "page00", &Notebook2 }, { "page01", &Notebook3 }, { "Page02" } };
} // namespace

TChapter_004::TChapter_004(QWidget* parent) : ChapterWindow(chapterInfo(4), Pages, parent)
{
}

} // namespace quenlow
