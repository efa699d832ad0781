#pragma once
// The nine chapters as the contents window and the chapter frame know them: number, titles,
// header colours and the frame's per-chapter differences, in one table.

#include "toolkit/Colors.h"

#include <QRgb>
#include <QSize>
#include <array>

namespace quenlow {

enum class HeaderLook {
    Plain,       // white captions on the chapter's colour
    OliveDither, // pictures of the captions on a dither of olive and silver
    GreenDither, // pictures of the captions on a dithered green
};

struct ChapterInfo {
    int number;
    const char* contentsTitle;  // on the contents window's chapter button
    const char* headerTitle;    // in the frame's title panel, leading blanks included
    const char* headerPicture;  // the words a picture header shows, when it has one
    QRgb headerColor;
    HeaderLook headerLook;
    QSize clientSize;           // the client area of the window's 640 x 480 (or 640 x 478) frame
    bool hasPrevChapter;
    bool hasNextChapter;
    const char* outerPanel;     // the panel that holds everything but the website strip
    const char* websiteStrip;
};

inline constexpr QSize FullClient { 632, 453 };   // a 640 x 480 window
inline constexpr QSize ShortClient { 632, 451 };  // a 640 x 478 window

inline constexpr std::array<ChapterInfo, 9> Chapters { {
    { 1, "Quenlow Introduction", "  Introduction to Quenlow", nullptr, colors::DeepMaroon, HeaderLook::Plain, FullClient, false, true, "Panel1", "Panel20" },
    { 2, "Terms and Definitions", "  Terms and Definitions", nullptr, colors::Maroon, HeaderLook::Plain, ShortClient, true, true, "Panel1", "Panel20" },
    { 3, "Minimum Payments vs Constant Payments", "  Minimum Payments vs Constant Payments", nullptr, colors::Brown, HeaderLook::Plain, ShortClient, true, true, "Panel1", "Panel20" },
    { 4, "Year to Date Totals", " Year to Date Totals", "Year to Date Totals", colors::Olive, HeaderLook::OliveDither, FullClient, true, true, "Panel01", "Panel7" },
    { 5, "New Charges & Skipped Payments", "", "New Purchases & Skipped Payments", colors::Green, HeaderLook::GreenDither, FullClient, true, true, "Panel01", "Panel98" },
    { 6, "The Effect of Multiple Credit Cards", " The Effect of Multiple Credit Cards", nullptr, colors::GraphGreen, HeaderLook::Plain, FullClient, true, true, "Panel01", "Panel20" },
    { 7, "The Effect of Adding $5 to Each Payment", " The Effect of Adding $5 to Each Payment", nullptr, colors::Teal, HeaderLook::Plain, FullClient, true, true, "Panel01", "Panel20" },
    { 8, "Maximizing the Use of Your Money", " Maximizing the Use of Your Money", nullptr, colors::DarkTeal, HeaderLook::Plain, FullClient, true, true, "Panel01", "Panel98" },
    { 9, "A Computer Based Rapid Debt Program", " A Computer Based Rapid Debt Program", nullptr, colors::Midnight, HeaderLook::Plain, FullClient, true, false, "Panel01", "Panel98" },
} };

// Chapter `number` (1 to 9).
inline constexpr const ChapterInfo& chapterInfo(int number)
{
    return Chapters[static_cast<std::size_t>(number - 1)];
}

} // namespace quenlow
