#pragma once
// The reading parts of Chapter 6: the overview, the page with the five example cards, the
// headings around the two graphs and the texts beside them (Notebook2 for the interest graph,
// Notebook3 for the pay-off-time graph).

#include <QRect>

namespace quenlow {

class ChapterWindow;

// Where Notebook2 and Notebook3 stand on their graph pages: right of the graph, under the
// small card table.
inline constexpr QRect GraphTextBox { 300, 110, 274, 211 };

// Fills Notebook1's "Overview", "page00", "Page01" and "page02" and the pages of Notebook2 and
// Notebook3 from the page tables; the graphs themselves are built by the chapter window.
void buildMultipleCardsPages(const ChapterWindow& window);

} // namespace quenlow
