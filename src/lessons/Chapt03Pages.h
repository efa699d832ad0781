#pragma once
// The reading parts of Chapter 3: the overview page, and the ten explanation texts under the
// payment grid, with the step instructions that tell the user how to fill the grid.

class QWidget;

namespace quenlow {

class PageBook;

// One step instruction: a paragraph whose six spans, in reading order, are named vLabel01,
// VLabel02 .. VLabel06 (under the card table) or VLabel11 .. VLabel16 (under the loan table).
using StepInstruction = QWidget*;

struct StepInstructions {
    StepInstruction card;
    StepInstruction loan;
};

// Fills Notebook1's "Summary".
void buildOverviewPage(PageBook& notebook1);
// Fills Notebook2's ten pages and returns the step instructions among them.
StepInstructions buildExplanationPages(PageBook& notebook2);

} // namespace quenlow
