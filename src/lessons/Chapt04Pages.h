#pragma once
// The reading parts of Chapter 4: the overview, the captions beside the tables, the
// explanations under them (Notebook2 under the monthly tables, Notebook3 under the yearly
// ones) and the bottom line with its interest-cost chart.

namespace quenlow {

class ChapterWindow;

void buildChapter4Pages(ChapterWindow& window);

} // namespace quenlow
