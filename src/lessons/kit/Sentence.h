#pragma once
// A paragraph pieced together from spans and shown as one text: plain words, words set apart
// inline (a figure in its colour, a button's name on the button's colour, an underlined
// phrase), and named spans whose words the chapter fills in later. However the spans are
// styled, the paragraph reads as one sentence: one ordinary blank between two spans (none
// before a full stop or a comma), blanks inside a span kept as written, a box keeping its own
// blanks inside it, and an underline starting under the first letter.
//
//     constexpr Span Summary[] = { { "you will save" }, { "", colors::Maroon, true, false, SameColor, "lblSavings" },
//         { "in interest." } };
//     ... sentence(below(8), Summary) in a page table, then
//     page->findChild<FigureSpan*>("lblSavings")->setText(" $4,173.71 ");

#include "lessons/kit/PageContent.h"

#include <QLabel>
#include <QString>

#include <span>
#include <vector>

namespace quenlow {

class FigureSpan;

// The label a sentence piece becomes. Tests and screen readers read it as the whole sentence
// (its accessible name is the plain text); its named spans are FigureSpan children.
class SentenceLabel final : public QLabel {
    Q_OBJECT
public:
    SentenceLabel(QWidget* parent, std::span<const Span> spans);

    // The paragraph's rich text for the spans' words now.
    QString html() const;

private:
    friend class FigureSpan;
    struct Part {
        Span look;
        QString words;
    };
    void refresh();

    std::vector<Part> parts_;
};

// A named span of a sentence: found by its name (findChild<FigureSpan*>), its words read and
// changed as a label's are. Changing them redraws the sentence at once.
class FigureSpan final : public QObject {
    Q_OBJECT
public:
    QString text() const;
    void setText(const QString& words);
    // The paragraph it belongs to: hiding that hides the span.
    SentenceLabel* sentence() const;

private:
    friend class SentenceLabel;
    FigureSpan(SentenceLabel* sentence, std::size_t part, const char* name);
    std::size_t part_;
};

} // namespace quenlow
