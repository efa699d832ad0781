#pragma once
// The reading pages of Chapter 8 (overview, the two techniques, pledge money, the five cards)
// and the stage texts beside the pies.

namespace quenlow {

class ChapterWindow;

void buildSnowballPages(const ChapterWindow& window);

} // namespace quenlow
