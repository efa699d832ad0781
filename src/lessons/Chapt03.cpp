#include "lessons/Chapt03.h"

namespace quenlow {

namespace {
constexpr const char* ExplanationPages[] = { "page00", "page01", "page02", "page03", "page04", "page05", "Page06", "page07", "page08", "page09" };
constexpr NestedBook Notebook2 { "Notebook2", { 0, 205, 578, 120 }, ExplanationPages };
constexpr OuterPage Pages[] = { { "Summary" }, { "page00", &Notebook2 } };
} // namespace

TChapter_003::TChapter_003(QWidget* parent) : ChapterWindow(chapterInfo(3), Pages, parent)
{
}

} // namespace quenlow
