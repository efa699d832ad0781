#include "lessons/kit/Sentence.h"

namespace quenlow {

namespace {

bool boxed(const Span& span)
{
    return span.background != SameColor;
}

bool plain(const Span& span)
{
    return span.color == SameColor && !span.bold && !span.underline && !boxed(span);
}

bool sameLook(const Span& a, const Span& b)
{
    return a.color == b.color && a.bold == b.bold && a.underline == b.underline && a.background == b.background;
}

Emphasis emphasisOf(const Span& span)
{
    return { nullptr, span.color, span.bold, span.underline, span.background };
}

// Words that follow the word before them without a blank.
bool closesUp(const QString& words)
{
    return QStringLiteral(".,;:!?").contains(words.front());
}

} // namespace

SentenceLabel::SentenceLabel(QWidget* parent, std::span<const Span> spans) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const Span& span : spans) {
        parts_.push_back({ span, QString::fromLatin1(span.text) });
        if (span.name)
            new FigureSpan(this, parts_.size() - 1, span.name);
    }
    refresh();
}

QString SentenceLabel::html() const
{
    QString html;
    // Words of one look are written as one run, so that an underline or a colour carries on
    // over the blank between two spans of the same look.
    const Span* runLook = nullptr;
    QString run;
    const auto endRun = [&] {
        if (runLook)
            html += plain(*runLook) ? run.toHtmlEscaped() : emphasisedWords(run, emphasisOf(*runLook));
        run.clear();
    };
    for (const Part& part : parts_) {
        // A box shows its words as written; other spans lend their outer blanks to the seams.
        const QString words = boxed(part.look) ? part.words : part.words.trimmed();
        if (words.isEmpty())
            continue;
        const QString seam = runLook && !closesUp(words) ? QStringLiteral(" ") : QString();
        if (runLook && !boxed(*runLook) && !boxed(part.look) && sameLook(*runLook, part.look)) {
            run += seam + words;
            continue;
        }
        endRun();
        html += seam;
        runLook = &part.look;
        run = words;
    }
    endRun();
    return paragraphMarkup(html);
}

void SentenceLabel::refresh()
{
    setText(html());
}

FigureSpan::FigureSpan(SentenceLabel* sentence, std::size_t part, const char* name) : QObject(sentence), part_(part)
{
    setObjectName(QString::fromLatin1(name));
}

QString FigureSpan::text() const
{
    return sentence()->parts_[part_].words;
}

void FigureSpan::setText(const QString& words)
{
    SentenceLabel* shownIn = sentence();
    if (shownIn->parts_[part_].words == words)
        return;
    shownIn->parts_[part_].words = words;
    shownIn->refresh();
}

SentenceLabel* FigureSpan::sentence() const
{
    return static_cast<SentenceLabel*>(parent());
}

} // namespace quenlow
