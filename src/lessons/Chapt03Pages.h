#pragma once
// The reading parts of Chapter 3: the overview page, and the ten explanation texts under the
// payment grid, with the step instructions that tell the user how to fill the grid.

#include <array>

class QLabel;

namespace quenlow {

class PageBook;

// The six labels of one step instruction, in reading order.
using StepInstruction = std::array<QLabel*, 6>;

struct StepInstructions {
    StepInstruction card; // vLabel01, VLabel02 .. VLabel06, under the card table
    StepInstruction loan; // VLabel11 .. VLabel16, under the loan table
};

// Fills Notebook1's "Summary".
void buildOverviewPage(PageBook& notebook1);
// Fills Notebook2's ten pages and returns the step instructions among them.
StepInstructions buildExplanationPages(PageBook& notebook2);

} // namespace quenlow
