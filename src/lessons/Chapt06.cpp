#include "lessons/Chapt06.h"

#include "lessons/Chapt06Figures.h"
#include "lessons/Chapt06Graph.h"
#include "lessons/Chapt06Pages.h"
#include "lessons/kit/PageSteps.h"
#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/Colors.h"

#include <QWidget>

namespace quenlow {

namespace {

constexpr const char* InterestGraphPages[] = { "page00", "page01", "page02" };
constexpr NestedBook Notebook2 { "Notebook2", GraphTextBox, InterestGraphPages };
constexpr const char* TimeGraphPages[] = { "page00", "page01", "page02" };
constexpr NestedBook Notebook3 { "Notebook3", GraphTextBox, TimeGraphPages };
constexpr OuterPage Pages[] = { { "Overview" }, { "page00" }, { "Page01", &Notebook2 }, { "page02", &Notebook3 } };

constexpr GraphPlace GraphPlaces { .panel = { 8, 28 }, .table = { 333, 6, 208, 98 } };

constexpr GraphDesign InterestDesign {
    .panelName = "PanelGraph",
    .panelColor = colors::Midnight,
    .scale = { "$4,000", "3,600", "3,200", "2,800", "2,400", "2,000", "1,600", "1,200", "800", "400", "0" },
    .unitsPerPixel = 20.0,
    .cardPrefix = "Card",
    .loanPrefix = "Loan",
    .cardColor = colors::Teal,
    .loanColor = colors::PaleYellow,
    .titleName = "Title1",
    .valueName = "LabelValue",
    .valueWidth = 64,
    .arrowName = "Arrow1",
    .tableName = "InterestCardTable",
    .description = "Interest cost",
};

constexpr GraphDesign TimeDesign {
    .panelName = "PanelGraph01",
    .panelColor = colors::GraphGreen,
    .scale = { "300", "270", "240", "210", "180", "150", "120", "90", "60", "30", "0" },
    .unitsPerPixel = 1.5,
    .cardPrefix = "Card0",
    .loanPrefix = "Loan0",
    .cardColor = colors::Aqua,
    .loanColor = colors::PaleYellow,
    .titleName = "Title01",
    .valueName = "LabelTime",
    .valueWidth = 84,
    .arrowName = "Arrow01",
    .tableName = "TimeCardTable",
    .description = "Pay off time in months",
};

constexpr const char* MinimumTitle = "Minimum Payment Method";
constexpr const char* ConstantTitle = "Constant Payment Method";
constexpr const char* BothTitle = "Minimum Pmt VS Constant Pmt";

enum class Graph { Interest, Time };

// What a page step does to the graphs, after the page books have turned: the title it sets and
// the bar sets it shows. Sets to hide are hidden first, then the shown ones shown, cards first.
struct GraphStep {
    int page;  // the page arrived at
    StepBy by;
    Graph graph;
    const char* title;
    bool cards;
    bool loans;
};

constexpr GraphStep GraphSteps[] = {
    { 3, StepBy::Back, Graph::Interest, MinimumTitle, true, false },
    { 4, StepBy::Either, Graph::Interest, ConstantTitle, false, true },
    { 5, StepBy::Either, Graph::Interest, BothTitle, true, true },
    { 6, StepBy::Either, Graph::Time, MinimumTitle, true, false },
    { 7, StepBy::Either, Graph::Time, ConstantTitle, false, true },
    { 8, StepBy::Next, Graph::Time, BothTitle, true, true },
};

QString months(int count)
{
    return QString::fromStdString(IntToCommaStr(count)) + QStringLiteral(" Months");
}

} // namespace

MultipleCardsChapter::MultipleCardsChapter(QWidget* parent) : ChapterWindow(chapterInfo(6), Pages, parent)
{
    buildMultipleCardsPages(*this);

    SetFigures interestCards {}, interestLoans {}, timeCards {}, timeLoans {};
    const auto outcomes = exampleCardOutcomes();
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const CardOutcomes& card = outcomes[i];
        interestCards[i] = { card.minimum.interest, dollarText(card.minimum.interest) };
        interestLoans[i] = { card.constant.interest, dollarText(card.constant.interest) };
        timeCards[i] = { double(card.minimum.months), months(card.minimum.months) };
        timeLoans[i] = { double(card.constant.months), months(card.constant.months) };
    }
    interest_ = new CardGraph(page("Page01"), GraphPlaces, InterestDesign, interestCards, interestLoans);
    time_ = new CardGraph(page("page02"), GraphPlaces, TimeDesign, timeCards, timeLoans);
}

void MultipleCardsChapter::activationHook()
{
    for (CardGraph* graph : { interest_, time_ }) {
        graph->showBars(BarSet::Loan, false);
        graph->arrow()->hide();
    }
}

void MultipleCardsChapter::pageHook(int page, int from)
{
    for (const GraphStep& step : GraphSteps) {
        if (step.page != page || !stepApplies(step.by, page, from))
            continue;
        CardGraph* graph = step.graph == Graph::Interest ? interest_ : time_;
        graph->setTitle(QString::fromLatin1(step.title));
        if (!step.cards)
            graph->showBars(BarSet::Card, false);
        if (!step.loans)
            graph->showBars(BarSet::Loan, false);
        if (step.cards)
            graph->showBars(BarSet::Card, true);
        if (step.loans)
            graph->showBars(BarSet::Loan, true);
    }
}

} // namespace quenlow
