/*
 * Builds chapter 8's window: the outer pages, the pie stages on a nested six-page book, and on the
 * last outer page a sorted card table, the pledge panels and snowball charts on the pages of a
 * nested book. Hovering over a chart bar or giving it focus fills that chart's readout panels and
 * points the table's arrow at the bar's row. Moving over the chart background hides the readout
 * and returns the arrow to row 0. An event filter on the navigation buttons resets the pie page on
 * any mouse move over them. pageHook resets the pie book, raises the current chart's pledge panel
 * and shows the optional planner button only on the last page; activationHook restores the
 * starting state.
 */
#include "lessons/Chapt08.h"

#include "lessons/Chapt08Charts.h"
#include "lessons/Chapt08Pages.h"
#include "lessons/Chapt08Pies.h"
#include "lessons/kit/CardTable.h"
#include "lessons/kit/PageGeometry.h"
#include "toolkit/HoverBar.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/PlainControls.h"
#include "toolkit/PlannerLink.h"

#include <QEvent>
#include <QPushButton>

namespace quenlow {

namespace {
constexpr const char* PieStagePages[] = { "page00", "page01", "page02", "page03", "page04", "page05" };
constexpr NestedBook Notebook3 { "Notebook3", { 168, 40, 395, 169 }, PieStagePages, false };
constexpr const char* SnowballChartPages[] = { "page01", "page02", "page03" };
constexpr NestedBook Notebook2 { "Notebook2", acrossPage(100, 225), SnowballChartPages };
// Notebook3 holds the six pie stages on the PieCharts page, and Notebook2 holds the three chart
// pages inside the last outer page.
constexpr OuterPage Pages[] = { { "Overview" }, { "MaximizingYourMoney" }, { "PieCharts", &Notebook3 }, { "WhatIsPledgeMoney" }, { "DeterminingPledgeMoney" }, { "CombiningTheTwo" }, { "page01", &Notebook2 } };

// "Plan your own debts..." on the $100 chart's page, in the free space above the chart between
// the card table and the pledge box, level with the box's middle and clear of all three.
constexpr QRect PlanButtonPlace { 225, 16, 158, 24 };

// PiePage is the page number on which pageHook resets Notebook3. From FirstChartPage on, the page
// number minus FirstChartPage picks a pledge panel, so the first chart page raises
// pledgePanels_[0].
constexpr int PiePage = 3;
constexpr int FirstChartPage = 7;
constexpr int ReadoutCount = 3;
} // namespace

SnowballChapter::SnowballChapter(QWidget* parent) : ChapterWindow(chapterInfo(8), Pages, parent)
{
    buildSnowballPages(*this);
    pies_ = new PieStages(page("PieCharts"), notebook("Notebook3"));

    QWidget* chartsPage = page("page01");
    sortedCards_ = buildSnowballTable(chartsPage);
    buildPledgePanels(chartsPage);
    // Panels are found by the names in the pledgePanels() table, so this lookup must follow
    // buildPledgePanels.
    for (std::size_t i = 0; i < pledgePanels_.size(); ++i)
        pledgePanels_[i] = chartsPage->findChild<Panel*>(QString::fromLatin1(pledgePanels()[i].name));

    PageBook* book = notebook("Notebook2");
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        SnowballChart* chart = new SnowballChart(book->page(int(i)), snowballCharts()[i]);
        charts_[i] = chart;
        // Moving over the chart's background, off any bar, goes to ChartMouseMove, which hides the
        // readout.
        connect(chart->background(), &HoverBackground::moved, this, [this, chart] { ChartMouseMove(chart); });
        for (HoverBar* bar : chart->bars()) {
            // Hover and keyboard focus take the same path, so focusing a bar shows the same
            // readout as pointing at it.
            connect(bar, &HoverBar::hovered, this, [this, chart](HoverBar* hovered) { BarMouseMove(chart, hovered); });
            connect(bar, &HoverBar::focused, this, [this, chart](HoverBar* hovered) { BarMouseMove(chart, hovered); });
        }
    }

    // The lesson ends on the $100 chart: from here the user can plan their own debts.
    if (plannerLinked()) {
        // The charts' page holds the three charts' book; the button is on it, in the page's
        // font like the lessons' other buttons, and shows with the last chart only.
        planButton_ = place(new QPushButton(QStringLiteral("Plan your own debts..."), chartsPage), "BtnPlan", PlanButtonPlace);
        planButton_->setAutoDefault(false);
        planButton_->setAccessibleName(QStringLiteral("Plan your own debts"));
        planButton_->setAccessibleDescription(QStringLiteral("Opens My Debt Plan, where you plan paying off your own debts"));
        // Stays hidden until pageHook reaches the last page.
        planButton_->hide();
        connect(planButton_, &QPushButton::clicked, this, [this] { openPlanner(this); });
    }

    // Moving onto any of the buttons resets the pie page, wherever the chapter is.
    for (PictureButton* button : { quitButton, contentsButton, backButton, nextButton, prevChapterButton, nextChapterButton }) {
        // Navigation buttons this window does not have are null and are skipped.
        if (!button)
            continue;
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
}

void SnowballChapter::activationHook()
{
    // Clears the pie state, hides all three readouts, points the arrow at row 0 and resets the pie
    // shadows, the state before any hover.
    pies_->PieStarted = false;
    for (int readout = 1; readout <= ReadoutCount; ++readout)
        HideReadout(readout);
    PointArrow(0);
    pies_->HideOtherShadows(0);
    if (planButton_)
        planButton_->hide();
}

void SnowballChapter::pageHook(int page, int from)
{
    Q_UNUSED(from)
    if (page == PiePage)
        notebook("Notebook3")->setPageIndex(0);
    if (page >= FirstChartPage)
        pledgePanels_[std::size_t(page - FirstChartPage)]->raise();
    if (planButton_)
        planButton_->setVisible(page == pageCount());
}

bool SnowballChapter::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse move on a watched navigation button resets the pie page; the event is then passed
    // on to ChapterWindow's filter unchanged.
    if (event->type() == QEvent::MouseMove)
        BtnNextMouseMove();
    return ChapterWindow::eventFilter(watched, event);
}

void SnowballChapter::BtnNextMouseMove()
{
    pies_->PiePaintBox1MouseMove();
}

void SnowballChapter::PointArrow(int row)
{
    sortedCards_->pointAt(row);
}

void SnowballChapter::SetReadoutColour(int readout, QRgb color)
{
    // Readout numbers outside 1 to 3 are ignored, here and in ShowReadout and HideReadout.
    if (readout < 1 || readout > ReadoutCount)
        return;
    for (Panel* panel : chart(readout)->readout())
        panel->setColor(colors::color(color));
}

void SnowballChapter::ShowReadout(int readout)
{
    if (readout < 1 || readout > ReadoutCount)
        return;
    for (Panel* panel : chart(readout)->readout())
        panel->show();
}

void SnowballChapter::HideReadout(int readout)
{
    if (readout < 1 || readout > ReadoutCount)
        return;
    for (Panel* panel : chart(readout)->readout())
        panel->hide();
}

void SnowballChapter::BarMouseMove(SnowballChart* chart, HoverBar* bar)
{
    const auto readout = chart->readout();
    const int number = chart->design().readout;
    // Returns early when the readout is already visible in this bar's colour, so repeated moves
    // over one bar do not rewrite it.
    if (!readout.front()->isHidden() && readout.front()->color() == bar->color())
        return;
    const SnowballBar& figures = chart->figures(bar);
    PointArrow(figures.row);
    SetReadoutColour(number, bar->color().rgb());
    // Only captions 0, 2, 3 and 5 are set; the others keep their text.
    readout[0]->setCaption(QString::fromLatin1(figures.count));
    readout[3]->setCaption(QStringLiteral("1"));
    readout[2]->setCaption(QString::fromLatin1(figures.regular));
    readout[5]->setCaption(QString::fromLatin1(figures.last));
    ShowReadout(number);
}

void SnowballChapter::ChartMouseMove(SnowballChart* chart)
{
    const int number = chart->design().readout;
    if (!chart->readout().front()->isHidden())
        HideReadout(number);
    // Back to row 0, as after activation.
    PointArrow(0);
}

} // namespace quenlow
