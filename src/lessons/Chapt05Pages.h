#pragma once
// The reading parts of Chapter 5: the overview, the heading and explanations of the
// new-purchases table, the page on skipped payments and the captions of the two
// skipped-payment tables.

namespace quenlow {

class ChapterWindow;

void buildChapter5Pages(ChapterWindow& window);

} // namespace quenlow
