#pragma once
// The layout check every lesson page must pass: each visible label shows all of its text
// (no clipping) inside its parent, and the pieces laid directly on a page neither leave it nor
// run into one another. A widget that is meant to lie over or under another (a drop shadow, a
// hover region over a picture) says so with the property AllowsOverlap set to true.
// Labels side by side on one line must not touch, and the words of one must not meet the
// words of the next without a blank between them: a sentence is one paragraph, not labels
// laid end to end.

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <cmath>
#include <optional>

#include "toolkit/PageBook.h"

namespace quenlow::test {

inline constexpr const char* AllowsOverlap = "allowsOverlap";

inline bool isRich(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The words the user reads on a label: markup gone, blanks of plain text kept.
inline QString shownText(const QLabel* label)
{
    if (!isRich(label))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// How `words` are drawn in a rich-text label: the format of the first run of text that reads
// exactly so (no-break blanks read as blanks); an invalid format when no run does.
inline QTextCharFormat formatOf(const QLabel* label, const QString& words)
{
    QTextDocument document;
    document.setHtml(label->text());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().replace(QChar::Nbsp, QLatin1Char(' ')) == words)
                return it.fragment().charFormat();
    return {};
}

// Whether a label is big enough for its text.
inline bool textFits(const QLabel* label)
{
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    const QSize needed = label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
}

// Where the words of a one-line label begin and end, in its parent's coordinates; nothing for a
// label whose words take more than one line.
struct WordsExtent {
    int left;
    int right; // one past the last pixel
};
inline std::optional<WordsExtent> wordsExtent(const QLabel* label)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    if (isRich(label))
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    const int margin = label->margin();
    const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin).translated(label->pos());
    const int width = static_cast<int>(std::ceil(document.idealWidth()));
    if (width > box.width() || document.lineCount() > 1)
        return std::nullopt;
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int left = box.left();
    if (alignment & Qt::AlignRight)
        left = box.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2;
    return WordsExtent { left, left + width };
}

inline bool onOneLine(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

inline QString describe(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return QStringLiteral("\"%1\"").arg(shownText(label).simplified());
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

// The pieces of one surface: its visible direct children.
inline QList<const QWidget*> piecesOf(const QWidget* surface)
{
    QList<const QWidget*> pieces;
    for (const QObject* child : surface->children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible())
            pieces << static_cast<const QWidget*>(child);
    return pieces;
}

// Labels of one surface that stand side by side: `left` touching `right`, or its last word
// meeting the first word of `right` with less than a blank between them.
inline void checkNeighbours(const QLabel* left, const QLabel* right, QStringList& problems)
{
    const QRect a = left->geometry();
    const QRect b = right->geometry();
    if (!onOneLine(a, b) || a.intersects(b))
        return; // not neighbours on a line, or already reported as running into each other
    if (a.right() + 1 == b.left())
        problems << QStringLiteral("%1 touches %2").arg(describe(left), describe(right));
    const std::optional<WordsExtent> first = wordsExtent(left);
    const std::optional<WordsExtent> second = wordsExtent(right);
    const QString firstWords = shownText(left);
    const QString secondWords = shownText(right);
    if (!first || !second || firstWords.isEmpty() || secondWords.isEmpty() || second->left < first->left)
        return;
    if (firstWords.back().isSpace() || secondWords.front().isSpace())
        return;
    const int blank = QFontMetrics(left->font()).horizontalAdvance(QLatin1Char(' '));
    if (second->left - first->right < blank)
        problems << QStringLiteral("%1 meets %2 without a blank").arg(describe(left), describe(right));
}

inline void checkSurface(const QWidget* surface, QStringList& problems)
{
    const QList<const QWidget*> pieces = piecesOf(surface);
    for (const QWidget* piece : pieces)
        if (!surface->rect().contains(piece->geometry()))
            problems << QStringLiteral("%1 leaves its page").arg(describe(piece));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces[i]->property(AllowsOverlap).toBool())
            continue;
        for (qsizetype j = i + 1; j < pieces.size(); ++j)
            if (!pieces[j]->property(AllowsOverlap).toBool() && pieces[i]->geometry().intersects(pieces[j]->geometry()))
                problems << QStringLiteral("%1 runs into %2").arg(describe(pieces[i]), describe(pieces[j]));
    }
    for (const QWidget* one : pieces)
        for (const QWidget* other : pieces)
            if (one != other && qobject_cast<const QLabel*>(one) && qobject_cast<const QLabel*>(other)
                && one->x() <= other->x())
                checkNeighbours(static_cast<const QLabel*>(one), static_cast<const QLabel*>(other), problems);
}

// Every problem of the page shown now, as readable sentences; empty when the page is sound.
// The page's own pieces are checked, and so are those of the page each nested book shows.
inline QStringList layoutProblems(const QWidget* page)
{
    QStringList problems;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        if (!textFits(label))
            problems << QStringLiteral("%1 does not fit").arg(describe(label));
        if (!label->parentWidget()->rect().contains(label->geometry()))
            problems << QStringLiteral("%1 leaves its box").arg(describe(label));
    }
    checkSurface(page, problems);
    for (const PageBook* book : page->findChildren<PageBook*>())
        if (book->isVisible() && book->currentWidget())
            checkSurface(book->currentWidget(), problems);
    return problems;
}

} // namespace quenlow::test
