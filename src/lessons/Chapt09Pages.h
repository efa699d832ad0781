#pragma once
// Chapter 9's pages: the planner's overview with its logo and price, its main screen with the
// description book beside it, and what its users say; and the nine descriptions the main
// screen's parts turn to.

#include "art/VantrelScreen.h"

#include <QPoint>
#include <QRect>

namespace quenlow {

class PageBook;

// Where the main screen's picture lies on its page; the hover regions are placed over its parts.
inline constexpr QRect ScreenshotPlace { 11, 22, 292, 218 };

// Fills Notebook1's three pages and Notebook2's nine description pages.
void buildShowcasePages(PageBook& notebook1, PageBook& notebook2);

// The main screen as the picture shows it: five sample debts and their totals.
VantrelScreenContent showcaseScreen();

} // namespace quenlow
