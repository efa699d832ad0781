#pragma once
// The layout check every lesson page must pass: each visible label shows all of its text
// (no clipping) inside its parent, and the pieces laid directly on a page neither leave it nor
// run into one another. A widget that is meant to lie over or under another (a drop shadow, a
// hover region over a picture) says so with the property AllowsOverlap set to true.

#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

#include "toolkit/PageBook.h"

namespace quenlow::test {

inline constexpr const char* AllowsOverlap = "allowsOverlap";

// The words the user reads on a label: markup gone, blanks of plain text kept.
inline QString shownText(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Whether a label is big enough for its text.
inline bool textFits(const QLabel* label)
{
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    const QSize needed = label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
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
