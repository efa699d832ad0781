#include "lessons/Chapt01.h"

namespace quenlow {

namespace {
constexpr OuterPage Pages[] = { { "page00" }, { "page01" }, { "page02" }, { "page03" }, { "Page04" } };
} // namespace

TChapter_001::TChapter_001(QWidget* parent) : ChapterWindow(chapterInfo(1), Pages, parent)
{
}

} // namespace quenlow
