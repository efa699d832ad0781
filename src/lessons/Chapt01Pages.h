#pragma once
// The reading parts of Chapter 1's five pages: the title page, the state of credit-card debt,
// the example card with its question, the loan question with cars and houses, and the graph
// of the two payoff times. The quiz and the loan answer are the chapter window's.

namespace quenlow {

class PageBook;

// Fills "page00" .. "page03" and "Page04" of the chapter's Notebook1 with their texts and
// pictures.
void buildIntroductionPages(PageBook& notebook);

} // namespace quenlow
