/*
 * Builds one bar graph on a page: a shadowed panel, a painted axis with its labels, a hover
 * background, a title, a value label, two sets of five bars and the card table beside them.
 * Widgets made later lie over earlier siblings, so the construction order sets the stacking. A
 * hovered or focused bar calls BarMouseMove, which points the table's arrow at the bar's card and
 * shows its readout in the bar's colour; the background calls PanelMouseMove, which clears both.
 * describe() rewrites the panel's accessible description at construction and whenever showBars
 * changes a set.
 */
#include "lessons/Chapt06Graph.h"

#include "art/PaintedPicture.h"
#include "lessons/kit/CardTable.h"
#include "toolkit/Fonts.h"
#include "toolkit/HoverBar.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

namespace quenlow {

namespace {

// The scale's words for assistive tools: its marks from bottom to top, as drawn beside the axis.
PictureWords scaleWords(const GraphDesign& design)
{
    QStringList marks;
    // design.scale is stored top to bottom, so walking it backwards gives the bottom-first order;
    // trimmed() drops the blanks that pad the marks for drawing.
    for (auto mark = design.scale.rbegin(); mark != design.scale.rend(); ++mark)
        marks << QString::fromLatin1(*mark).trimmed();
    return { QStringLiteral("Graph scale"), QStringLiteral("An upright axis marked %1.").arg(marks.join(QStringLiteral(", "))) };
}

// Places inside the graph panel.
struct GraphLayout {
    QSize panel;
    int shadowOffset;
    int baseY;           // the base line the bars stand on, and the scale's "0"
    int topMarkY;        // the scale's top mark
    // Eleven marks 20 pixels apart run from topMarkY to baseY: 22 + 10 × 20 = 222.
    int markPitch;
    int axisX;
    int tickLength;
    int baseLineRight;
    // At { 3, 15, 44, 14 } the label's middle is 15 + 7 = 22, the top mark's y; buildScale shifts
    // a copy down one pitch per mark.
    QRect scaleLabel;    // of the top mark's label, centred on its mark
    int barWidth;
    std::array<int, CardsShown> cardBarX;  // minimum-method bars; constant-method ones 10 further right
    int loanOffset;
    int cardNameY;
    int cardNameWidth;
    int cardNameHeight;
    int titleY;
    QPoint value;
    int valueHeight;
};

constexpr GraphLayout Graph {
    .panel = { 281, 254 },
    .shadowOffset = 4,
    .baseY = 222,
    .topMarkY = 22,
    .markPitch = 20,
    .axisX = 52,
    .tickLength = 4,
    .baseLineRight = 272,
    .scaleLabel = { 3, 22 - 7, 44, 14 },
    .barWidth = 11,
    .cardBarX = { 59, 104, 149, 194, 239 },
    .loanOffset = 10,
    .cardNameY = 226,
    .cardNameWidth = 42,
    .cardNameHeight = 14,
    .titleY = 2,
    .value = { 108, 47 },
    .valueHeight = 18,
};

constexpr QRgb LineColor = colors::White;
constexpr QRgb ValueStartColor = colors::Yellow;  // until the first hover

// How assistive tools hear a set named.
const char* setName(BarSet set)
{
    return set == BarSet::Card ? "minimum payments" : "constant payments";
}

} // namespace

CardGraph::CardGraph(QWidget* page, const GraphPlace& where, const GraphDesign& design, const SetFigures& cards,
    const SetFigures& loans)
    : QObject(page)
{
    // Made before the panel, so the panel, a later sibling, is drawn over it; offset 4 pixels
    // right and down, only its edge shows.
    auto* shadow = new Panel(page, PanelStyle { .color = Qt::black, .bevelOuter = Bevel::None });
    shadow->setGeometry(QRect(where.panel + QPoint(Graph.shadowOffset, Graph.shadowOffset), Graph.panel));
    shadow->setProperty("allowsOverlap", true);
    panel_ = place(new Panel(page, PanelStyle { .color = colors::color(design.panelColor) }), design.panelName,
        QRect(where.panel, Graph.panel));
    panel_->setAccessibleName(QString::fromLatin1(design.description));

    // Built before the background so the background stacks above the scale's picture and labels;
    // the title, value and bars made afterwards stack above the background.
    buildScale(design);
    // Over the scale and the card names, under the title, the value and the bars: moving
    // anywhere on it is moving over the graph's background.
    background_ = new HoverBackground(panel_);
    connect(background_, &HoverBackground::moved, this, &CardGraph::PanelMouseMove);

    title_ = makeLabel(panel_, design.titleName, QStringLiteral("Minimum Payment Method"), QPoint(0, Graph.titleY),
        fonts::arial(12, true), Qt::white);
    setTitle(title_->text());
    value_ = makeWrappedLabel(panel_, design.valueName, QString(),
        QRect(Graph.value, QSize(design.valueWidth, Graph.valueHeight)), fonts::arial(12, true),
        colors::color(ValueStartColor), Qt::AlignCenter);
    value_->setWordWrap(false);
    value_->setTextFormat(Qt::PlainText);

    // Left to right, each card's two bars together, so Tab and the arrow keys go card by card.
    for (int card = 0; card < CardsShown; ++card) {
        for (BarSet set : { BarSet::Card, BarSet::Loan }) {
            const SetFigures& figures = set == BarSet::Card ? cards : loans;
            const BarFigure& figure = figures[std::size_t(card)];
            // Height in pixels is the value divided by unitsPerPixel, rounded: 277 months at 1.5
            // months per pixel gives 184.67, so 185 pixels, with the bar's top at 222 − 185 = 37.
            const int height = int(std::lround(figure.value / design.unitsPerPixel));
            const int x = Graph.cardBarX[std::size_t(card)] + (set == BarSet::Card ? 0 : Graph.loanOffset);
            const QByteArray name = QByteArray(set == BarSet::Card ? design.cardPrefix : design.loanPrefix)
                + QByteArray::number(card + 1);
            const HoverBarPlace barPlace { name.constData(), QRect(x, Graph.baseY - height, Graph.barWidth, height),
                set == BarSet::Card ? design.cardColor : design.loanColor };
            const QString who = QStringLiteral("Card %1, %2").arg(card + 1).arg(QLatin1String(setName(set)));
            auto* bar = new HoverBar(panel_, barPlace, figure.text, who);
            // Hover and keyboard focus go to the same routine, so both show the same readout.
            connect(bar, &HoverBar::hovered, this, &CardGraph::BarMouseMove);
            connect(bar, &HoverBar::focused, this, &CardGraph::BarMouseMove);
            (set == BarSet::Card ? cardBars_ : loanBars_)[std::size_t(card)] = bar;
        }
    }
    // Built after the bars: table_ must exist before any hover reaches BarMouseMove or
    // PanelMouseMove, and describe() needs every bar slot filled.
    buildTable(page, where, design);
    describe();
}

void CardGraph::buildScale(const GraphDesign& design)
{
    // The axis, its ticks and the base line, painted under everything else and blind to the mouse.
    new PaintedPicture(panel_, nullptr, panel_->rect(), [](QPainter& painter, const QRect&) {
        painter.setPen(colors::color(LineColor));
        painter.drawLine(Graph.axisX, Graph.topMarkY, Graph.axisX, Graph.baseY);
        painter.drawLine(Graph.axisX, Graph.baseY, Graph.baseLineRight, Graph.baseY);
        for (int y = Graph.topMarkY; y <= Graph.baseY; y += Graph.markPitch)
            painter.drawLine(Graph.axisX - Graph.tickLength, y, Graph.axisX, y);
    }, scaleWords(design));
    for (std::size_t i = 0; i < design.scale.size(); ++i) {
        // Label i is the top mark's box moved down i pitches, so mark i's text centres on tick i.
        auto* label = makeWrappedLabel(panel_, nullptr, QString::fromLatin1(design.scale[i]),
            Graph.scaleLabel.translated(0, int(i) * Graph.markPitch), fonts::arial(11), colors::color(LineColor),
            Qt::AlignRight | Qt::AlignVCenter);
        label->setWordWrap(false);
    }
    for (int card = 0; card < CardsShown; ++card) {
        // Half of loanOffset + barWidth, (10 + 11) / 2 = 10 in integer division, is the middle of
        // the pair; card 1's name box starts at 59 + 10 − 21 = 48.
        const int pairMiddle = Graph.cardBarX[std::size_t(card)] + (Graph.loanOffset + Graph.barWidth) / 2;
        auto* label = makeWrappedLabel(panel_, nullptr, QStringLiteral("Card %1").arg(card + 1),
            QRect(pairMiddle - Graph.cardNameWidth / 2, Graph.cardNameY, Graph.cardNameWidth, Graph.cardNameHeight),
            fonts::arial(11), colors::color(LineColor), Qt::AlignCenter);
        label->setWordWrap(false);
    }
}

void CardGraph::buildTable(QWidget* page, const GraphPlace& where, const GraphDesign& design)
{
    // The table's panel comes from cardTablePanel at where.table; the arrow it makes is named by
    // design.arrowName and is what arrow() hands out.
    table_ = new CardTable(cardTablePanel(page, design.tableName, where.table),
        { .look = CardTableLook::Small, .figures = { .shortBalancePad = "   " }, .arrowName = design.arrowName });
}

QWidget* CardGraph::arrow() const
{
    return table_->arrow();
}

std::span<HoverBar* const> CardGraph::bars(BarSet set) const
{
    return set == BarSet::Card ? std::span<HoverBar* const>(cardBars_) : std::span<HoverBar* const>(loanBars_);
}

void CardGraph::showBars(BarSet set, bool visible)
{
    // describe() reruns only when setBarsVisible returns true, keeping the spoken description to
    // the sets actually shown.
    if (setBarsVisible(bars(set), visible))
        describe();
}

void CardGraph::setTitle(const QString& text)
{
    title_->setText(text);
    title_->adjustSize();
    title_->move(panel_->width() / 2 - title_->width() / 2, Graph.titleY);
}

void CardGraph::BarMouseMove(HoverBar* bar)
{
    // Index of the bar in whichever set holds it; a bar in neither set leaves 0, which points at
    // card 1.
    int card = 0;
    for (BarSet set : { BarSet::Card, BarSet::Loan }) {
        const auto shown = bars(set);
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == bar)
                card = int(i);
    }
    // The table's cards are numbered from 1; PanelMouseMove passes 0 instead.
    table_->pointAt(card + 1);
    // Colour and text are written only when they differ, so moving within one bar does no needless
    // restyling or relabelling.
    if (value_->palette().color(QPalette::WindowText) != bar->color())
        setTextColor(value_, bar->color());
    if (value_->text() != bar->readout())
        value_->setText(bar->readout());
}

void CardGraph::PanelMouseMove()
{
    table_->pointAt(0);
    if (!value_->text().isEmpty()) {
        value_->setText(QString());
        value_->repaint();
    }
}

void CardGraph::describe()
{
    QStringList sets;
    for (BarSet set : { BarSet::Card, BarSet::Loan }) {
        const auto shown = bars(set);
        // A set counts as shown by its first bar alone; isVisibleTo answers even before the page
        // itself is shown.
        if (!shown.front()->isVisibleTo(panel_))
            continue;
        QStringList values;
        for (std::size_t i = 0; i < shown.size(); ++i)
            values << QStringLiteral("Card %1 %2").arg(i + 1).arg(shown[i]->readout());
        sets << QStringLiteral("%1: %2").arg(QLatin1String(setName(set)), values.join(QStringLiteral(", ")));
    }
    // Reads, for example, "minimum payments: Card 1 <readout>, Card 2 <readout>, ...; constant
    // payments: ...", or an empty string when both sets are hidden.
    panel_->setAccessibleDescription(sets.join(QStringLiteral("; ")));
}

} // namespace quenlow
