#pragma once
// The seven reading pages of Chapter 2: the overview, the four terms with their worked examples,
// the three finance charge calculation methods and the introductory offer.

namespace quenlow {

class PageBook;

// Fills the pages "Summary" and "page00" .. "page05" of the chapter's Notebook1 from the page
// tables. The calculator page that follows them is built by the chapter window itself.
void buildTermsPages(PageBook& notebook);

} // namespace quenlow
