#pragma once
// Where things stand on a lesson page, named once for every chapter.

#include <QRect>

namespace quenlow {

// A page of Notebook1 (Chapter 9's book spans its white panel and sets its own): its width, the
// margin pieces keep from its edges and the width of a line of text between them.
inline constexpr int PageWidth = 578;
inline constexpr int PageMargin = 8;
inline constexpr int TextWidth = PageWidth - 2 * PageMargin;

// A strip the full width of a page, such as the nested book of explanations under a table.
constexpr QRect acrossPage(int top, int height)
{
    return { 0, top, PageWidth, height };
}

// A full band's height (narrower method bands are 20), and the band across the top of a page,
// from margin to margin.
inline constexpr int BandHeight = 24;
inline constexpr QRect TopBand { PageMargin, PageMargin, TextWidth, BandHeight };

} // namespace quenlow
