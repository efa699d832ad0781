/*
 * Builds the widgets of a chapter's pages from tables of PageContent, each page found by caption
 * in a page book. Pieces are placed in order. A piece that follows the previous one sits `gap`
 * pixels below the bottom of the widget placed before it. A zero-height label grows to fit its
 * wrapped text, which pushes the following pieces down. Text becomes rich text through
 * emphasisedHtml(), which wraps marked phrases in styled spans, and an optional example box of
 * description/value rows goes under the last piece.
 */
#include "lessons/kit/PageContent.h"

#include "lessons/kit/Sentence.h"
#include "toolkit/Fonts.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>

namespace quenlow {

namespace {

// An example box is rows * 20 + 2 * 5 + 2 tall; three rows give 72.
constexpr int ExampleRowHeight = 20;
constexpr int ExamplePadding = 5;
constexpr QRgb DefaultNoteColor = colors::Green;
constexpr const char* OverviewHeading = " Chapter Overview: ";

// SameColor means "use the look's default colour".
QColor colorOr(QRgb wanted, QRgb fallback)
{
    return colors::color(wanted == SameColor ? fallback : wanted);
}

// A one-line label that shows its text exactly, leading blanks included.
QLabel* addLine(QWidget* parent, const QString& text, const QRect& box, const QFont& font, const QColor& color,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Word wrap is off and the text is plain, so blanks and any markup-like characters show
    // exactly as written.
    auto* label = makeWrappedLabel(parent, nullptr, text, box, font, color, alignment);
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString paragraphHtml(const Piece& piece)
{
    return paragraphMarkup(emphasisedHtml(piece.text, piece.emphasis));
}

QWidget* addPiece(QWidget* page, const Piece& piece, const QRect& box)
{
    const QString text = QString::fromLatin1(piece.text);
    switch (piece.look) {
    case Look::Overview:
        // The overview is two pieces: the band with the fixed heading at TopBand, then the text at
        // the piece's own place.
        addPiece(page, { Look::Band, at(TopBand), OverviewHeading }, TopBand);
        return addPiece(page, { Look::Text, piece.place, piece.text }, box);
    case Look::Band: {
        // The text is 14 point when the box is at least BandHeight tall, otherwise 13. The band is
        // maroon unless the piece names a colour.
        auto* band = addLine(page, text, box, fonts::arial(box.height() >= BandHeight ? 14 : 13, true), Qt::white);
        setColors(band, Qt::white, colorOr(piece.color, colors::Maroon));
        // The words never start on the band's edge: one written without a leading blank gets
        // a blank's width of inset, as " Chapter Overview: " has by its own blank.
        if (!text.startsWith(QLatin1Char(' ')))
            band->setIndent(band->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
        return band;
    }
    case Look::Title:
        return addLine(page, text, box, fonts::arial(17, true), colorOr(piece.color, colors::Maroon), Qt::AlignCenter);
    case Look::Headline:
        return addLine(page, text, box, fonts::arial(27, true), colorOr(piece.color, colors::Maroon), Qt::AlignCenter);
    case Look::Tag: {
        auto* tag = addLine(page, text, box, page->font(), Qt::white);
        tag->setContentsMargins(2, 0, 2, 0);
        setColors(tag, Qt::white, colorOr(piece.color, colors::Maroon));
        return tag;
    }
    case Look::Aside: {
        auto* aside = makeWrappedLabel(page, nullptr, emphasisedHtml(piece.text, piece.emphasis), box, page->font(),
            colorOr(piece.color, colors::Black), Qt::AlignLeft | Qt::AlignVCenter);
        aside->setTextFormat(Qt::RichText);
        return aside;
    }
    case Look::Text:
    case Look::Note: {
        // Notes default to green and text defaults to black. A piece with spans becomes a
        // SentenceLabel; otherwise it becomes a paragraph of rich text.
        const QRgb fallback = piece.look == Look::Note ? DefaultNoteColor : colors::Black;
        if (!piece.spans.empty()) {
            auto* sentence = new SentenceLabel(page, piece.spans);
            sentence->setFont(page->font());
            setTextColor(sentence, colorOr(piece.color, fallback));
            sentence->setGeometry(box);
            return sentence;
        }
        auto* paragraph = makeWrappedLabel(page, nullptr, paragraphHtml(piece), box, page->font(),
            colorOr(piece.color, fallback));
        paragraph->setTextFormat(Qt::RichText);
        return paragraph;
    }
    case Look::Picture: {
        // An empty child widget only holds the box; nothing is drawn in it here.
        auto* slot = new QWidget(page);
        slot->setGeometry(box);
        return slot;
    }
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

// The box a piece takes: its own, or the place under the piece above (whose bottom is `above`).
QRect settle(const Placement& place, int above)
{
    // For example, box (20, 0, 500, 0) with gap 8 under a piece whose bottom is 130 becomes (20,
    // 138, 500, 0).
    if (!place.followsPrevious)
        return place.box;
    return { place.box.x(), above + place.gap, place.box.width(), place.box.height() };
}

void addExample(QWidget* page, const Example& example, int above)
{
    const int rows = static_cast<int>(example.rows.size());
    QRect box = settle(example.place, above);
    // The height comes from the row count, whatever height the placement gave.
    box.setHeight(rows * ExampleRowHeight + 2 * ExamplePadding + 2);
    auto* frame = place(new Panel(page, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None, .singleBorder = true }),
        "exampleBox", box);
    // The rows fill the frame's client area less 5 pixels on each side. The value column ends at
    // inside.right() + 1 because QRect's right edge is inclusive.
    const QRect inside = frame->clientRect().adjusted(ExamplePadding, ExamplePadding, -ExamplePadding, -ExamplePadding);
    for (int i = 0; i < rows; ++i) {
        const ExampleRow& row = example.rows[static_cast<std::size_t>(i)];
        const int top = inside.top() + i * ExampleRowHeight;
        addLine(frame, QString::fromLatin1(row.description),
            QRect(inside.left(), top, ExampleValueColumn - inside.left(), ExampleRowHeight), page->font(),
            colors::color(colors::DarkBlue));
        addLine(frame, QString::fromLatin1(row.value),
            QRect(ExampleValueColumn, top, inside.right() + 1 - ExampleValueColumn, ExampleRowHeight), page->font(),
            Qt::black);
    }
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}


} // namespace

// Bold 12-pixel lines set close together read as a block; a little air between them helps.
QString paragraphMarkup(const QString& richText)
{
    // pre-wrap keeps runs of blanks that HTML would otherwise merge into one.
    return QStringLiteral("<div style='line-height:118%; white-space:pre-wrap'>%1</div>").arg(richText);
}

QString emphasisedWords(const QString& phrase, const Emphasis& emphasis)
{
    QString style;
    if (emphasis.color != SameColor)
        style += QStringLiteral("color:%1;").arg(colors::color(emphasis.color).name());
    if (emphasis.bold)
        style += QStringLiteral("font-weight:bold;");
    if (emphasis.underline)
        style += QStringLiteral("text-decoration:underline;");
    // With a background, the blanks become non-breaking spaces, so the coloured run keeps its
    // blanks and never wraps between its words.
    if (emphasis.background != SameColor) {
        style += QStringLiteral("background-color:%1;").arg(colors::color(emphasis.background).name());
        QString letters = escaped(phrase);
        letters.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        return QStringLiteral("<span style='%1'>%2</span>").arg(style, letters);
    }
    // An underline starts under the first letter: the blanks around the words stay outside it.
    const QString words = phrase.trimmed();
    // For " debt " with underline, the output is " " + underlined "debt" + " ". A phrase of blanks
    // alone gets no span at all.
    if (!emphasis.underline || words.size() == phrase.size())
        return QStringLiteral("<span style='%1'>%2</span>").arg(style, escaped(phrase));
    if (words.isEmpty())
        return escaped(phrase);
    const qsizetype first = phrase.indexOf(words);
    return escaped(phrase.left(first)) + QStringLiteral("<span style='%1'>%2</span>").arg(style, escaped(words))
        + escaped(phrase.mid(first + words.size()));
}

QString emphasisedHtml(const char* text, std::span<const Emphasis> emphasis)
{
    const QString plain = QString::fromLatin1(text);
    QString html;
    qsizetype position = 0;
    // The text is scanned one position at a time. Matched text is skipped, so it is never matched
    // again. Among equally long phrases, the first in the list wins. An empty phrase never
    // matches, because its length is never above 0.
    while (position < plain.size()) {
        // The longest phrase starting here wins, so "get out of debt." is not cut by "debt".
        const Emphasis* match = nullptr;
        qsizetype matchLength = 0;
        for (const Emphasis& candidate : emphasis) {
            const QString phrase = QString::fromLatin1(candidate.phrase);
            if (phrase.size() > matchLength && QStringView(plain).mid(position).startsWith(phrase)) {
                match = &candidate;
                matchLength = phrase.size();
            }
        }
        if (match) {
            html += emphasisedWords(plain.mid(position, matchLength), *match);
            position += matchLength;
        } else {
            html += escaped(plain.mid(position, 1));
            ++position;
        }
    }
    return html;
}

void buildPageContent(PageBook& book, std::span<const PageContent> pages)
{
    for (const PageContent& content : pages) {
        const int index = book.indexOf(QString::fromLatin1(content.caption));
        // qFatal stops the program when the caption is unknown, as ChapterWindow::page() does.
        if (index < 0)
            qFatal("%s has no page \"%s\"", qPrintable(book.objectName()), content.caption);
        QWidget* page = book.page(index);
        // Starts at 0, so a first piece that follows the previous one sits `gap` below the page's
        // top.
        int bottom = 0; // of the piece placed last
        for (const Piece& piece : content.pieces) {
            QWidget* widget = addPiece(page, piece, settle(piece.place, bottom));
            auto* label = qobject_cast<QLabel*>(widget);
            // heightForWidth gives the wrapped text's height at the label's width, so a following
            // piece lands below the last line.
            if (label && piece.place.followsPrevious && piece.place.box.height() == 0)
                label->setFixedHeight(label->heightForWidth(label->width()));
            if (piece.name)
                widget->setObjectName(QString::fromLatin1(piece.name));
            // A widget at y 40 and 20 high has bottom() 59, so the next piece follows from 60.
            bottom = widget->geometry().bottom() + 1;
        }
        if (!content.example.rows.empty())
            addExample(page, content.example, bottom);
    }
}

} // namespace quenlow
