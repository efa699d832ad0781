#pragma once
// Lesson pages declared as data: each page is a list of pieces (headings, paragraphs with
// emphasised phrases, tags, picture slots) and at most one worked-example box, and one call
// builds them onto the pages of a page book. A chapter file holds its page tables; this file
// holds how each kind of piece looks.
//
//     constexpr Emphasis RateWords[] = { { "periodic rate", SameColor, false, true } };
//     constexpr Piece RatePieces[] = {
//         { Look::Band, at(TopBand), "  PERIODIC RATE" },
//         { Look::Text, below(12), "The periodic rate is ...", SameColor, RateWords },
//     };
//     constexpr PageContent Pages[] = { { "page00", RatePieces, { below(10, 80, 418), RateRows } } };
//     buildPageContent(*Notebook1, Pages);

#include "lessons/kit/PageGeometry.h"
#include "toolkit/Colors.h"

#include <QRect>
#include <QRgb>
#include <span>

class QWidget;

namespace quenlow {

class PageBook;

// How a piece looks. Bands, titles, tags and example rows are plain text shown exactly as
// written, blanks included; paragraphs are rich text built from their emphasis list.
enum class Look {
    Band,     // a heading: white bold letters on a maroon band
    Title,    // a page title: maroon bold letters, centred on the white page
    Headline, // a large page title: 27-pixel maroon bold letters, centred on the white page
    Text,     // a paragraph of running text, black
    Note,     // a paragraph set apart from the running text in its own colour (green by default)
    Tag,      // a short key phrase: white letters on a coloured block
    Aside,    // one line of running text beside a tag
    Picture,  // an empty named slot the chapter draws a picture into
    Overview, // a chapter's first page: the "Chapter Overview:" band across the top, and the
              // piece's text at its place as the line that leads into the overview
};

// Where a piece stands on its page: in a fixed box, or `gap` pixels under the piece placed
// before it. A following piece with height 0 is as tall as its text needs, so paragraphs keep
// even spacing whatever their length.
struct Placement {
    QRect box;
    bool followsPrevious = false;
    int gap = 0;
};

constexpr Placement at(const QRect& box)
{
    return { box, false, 0 };
}
constexpr Placement below(int gap, int x = 16, int width = 546, int height = 0)
{
    return { QRect(x, 0, width, height), true, gap };
}

// "Keep the colour of the text around it."
inline constexpr QRgb SameColor = 0xFFFFFFFF;

// A phrase of a paragraph drawn differently from the rest; every occurrence is emphasised.
struct Emphasis {
    const char* phrase;
    QRgb color = SameColor;
    bool bold = false;
    bool underline = false;
    QRgb background = SameColor;  // a block behind the phrase; its blanks then stay blanks
};

// One stretch of a sentence pieced from parts (see lessons/kit/Sentence.h): words as written,
// or words set apart inline. A named span is found by its name and its words can be changed
// later, as a figure the chapter fills in; its text may then start empty.
struct Span {
    const char* text;
    QRgb color = SameColor;
    bool bold = false;
    bool underline = false;
    QRgb background = SameColor;  // a box behind the words; their blanks stay inside it
    const char* name = nullptr;
};

// Plain words of a sentence that code or tests reach by `name`.
constexpr Span named(const char* words, const char* name)
{
    return { words, SameColor, false, false, SameColor, name };
}

// The frame's Next Page button named in a sentence: white on black, as the button is.
inline constexpr Span NextPageButton { " Next Page ", colors::White, false, false, colors::Black };

struct Piece {
    Look look;
    Placement place;
    const char* text;
    // The tag's block, a note's letters, a paragraph's letters; SameColor keeps the look's own.
    QRgb color = SameColor;
    std::span<const Emphasis> emphasis = {};
    const char* name = nullptr;  // object name, for pieces the chapter reaches later
    // A paragraph (Text or Note) pieced from spans instead of `text`: one label that reads as
    // one sentence, however its spans are styled.
    std::span<const Span> spans = {};
};

// A paragraph pieced from spans, with the running text's look; `name` names the paragraph.
constexpr Piece sentence(Placement place, std::span<const Span> spans, const char* name = nullptr,
    QRgb color = SameColor)
{
    return { Look::Text, place, "", color, {}, name, spans };
}

struct ExampleRow {
    const char* description;
    const char* value;
};

// A worked example: a bordered box of rows, the description on the left (dark blue) and the
// value (black) in a second column at the same place in every example of the program. The
// box's height follows from its rows.
struct Example {
    Placement place;
    std::span<const ExampleRow> rows;
};

struct PageContent {
    const char* caption;  // the page of the book it fills
    std::span<const Piece> pieces;
    Example example = {};
};

// An overview's topics, one under the other: each a key phrase on a coloured block (a Tag) and
// beside it the line that tells what the chapter does with it.
struct TopicRows {
    int tagX;
    int tagWidth;
    int lineX;  // the line reaches to the page's right margin
    int firstY;
    int pitch;
    int height = 18;

    // The top of topic `index` (0 first); rowTop(count) is the top of the place after the topics.
    constexpr int rowTop(int index) const { return firstY + index * pitch; }
    constexpr Placement tag(int index) const { return at({ tagX, rowTop(index), tagWidth, height }); }
    constexpr Placement line(int index, int lines = 1) const
    {
        return at({ lineX, rowTop(index), PageWidth - lineX - PageMargin, height * lines });
    }
};

// Where the value column of every worked example starts, from the box's left edge.
inline constexpr int ExampleValueColumn = 306;

// Fills the named pages of `book`. An unknown caption stops the program in every build type.
void buildPageContent(PageBook& book, std::span<const PageContent> pages);

// A paragraph's rich text: the text with HTML's special characters escaped and every
// occurrence of each phrase wrapped in its emphasis. An underline starts under the phrase's
// first letter and ends under its last: the blanks around its words are not underlined.
QString emphasisedHtml(const char* text, std::span<const Emphasis> emphasis);

// `phrase` drawn with an emphasis's look (its `phrase` member is not read).
QString emphasisedWords(const QString& phrase, const Emphasis& emphasis);

// The markup around a paragraph's rich text: a little air between its lines, blanks kept as
// written (two after a full stop stay two).
QString paragraphMarkup(const QString& richText);

} // namespace quenlow
