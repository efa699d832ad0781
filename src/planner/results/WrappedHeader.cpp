#include "planner/results/WrappedHeader.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionHeader>

namespace quenlow {
namespace {

// A line of a broken name, and whether it ends inside a word that the next line goes on with.
struct BrokenLine {
    QString text;
    bool midWord = false;
};

// `text` on lines of `width` pixels, at word boundaries where it can.
QList<BrokenLine> brokenToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QList<BrokenLine> lines;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString line;
    for (QString word : words) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << BrokenLine{line};
        // A word too long for a line is cut where the line is full.
        while (metrics.horizontalAdvance(word) > width && word.size() > 1) {
            int fits = 1;
            while (fits < word.size() && metrics.horizontalAdvance(word.left(fits + 1)) <= width)
                ++fits;
            lines << BrokenLine{word.left(fits), true};
            word = word.mid(fits);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines << BrokenLine{line};
    return lines;
}

}  // namespace

QStringList WrappedHeaderLines(const QString& text, const QFontMetrics& metrics, int width, int mostLines)
{
    QStringList given = text.split(QLatin1Char('\n'));
    const QString last = given.size() > 1 ? given.takeLast() : QString();
    const int room = given.isEmpty() || last.isEmpty() ? mostLines : mostLines - 1;
    QList<BrokenLine> broken;
    for (const QString& part : given)
        broken << brokenToWidth(part, metrics, width);
    QStringList lines;
    for (const BrokenLine& line : broken)
        lines << line.text;
    if (lines.size() > room) {
        // What does not fit goes on the last line the name has, elided at its end.
        QString rest;
        for (qsizetype i = room - 1; i < broken.size(); ++i)
            rest += broken[i].text + (broken[i].midWord ? QString() : QStringLiteral(" "));
        lines = lines.mid(0, room - 1);
        lines << metrics.elidedText(rest.trimmed(), Qt::ElideRight, width);
    }
    if (!last.isEmpty())
        lines << metrics.elidedText(last, Qt::ElideRight, width);
    return lines;
}

WrappedHeader::WrappedHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setTextElideMode(Qt::ElideNone);
}

void WrappedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // The style draws the section and the lines it is given, broken here to the label's width.
    const QString text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    const QRect room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    option.text = WrappedHeaderLines(text, QFontMetrics(font()), room.width(), MostLines).join(QLatin1Char('\n'));
    option.textElideMode = Qt::ElideNone;
    option.textAlignment = Qt::AlignCenter;
    painter->save();
    painter->setFont(font());
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

QSize WrappedHeader::sectionSizeFromContents(int logicalIndex) const
{
    // Every column as tall as MostLines lines, so the header's height does not depend on which
    // names it measured.
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    QStyleOptionHeader option;
    initStyleOption(&option);
    QStringList lines;
    for (int line = 0; line < MostLines; ++line)
        lines << QStringLiteral("Xg");
    option.text = lines.join(QLatin1Char('\n'));
    size.setHeight(style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).height());
    return size;
}

}  // namespace quenlow
