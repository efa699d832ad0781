#include "lessons/Chapt02Calculator.h"

#include "lessons/kit/PageGeometry.h"
#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Gauge.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLineEdit>
#include <QPushButton>

namespace quenlow {

namespace {

// Places on the page, and on the two panels for their children.
struct PagePlaces {
    QRect heading;
    QRect invitation;
    QRect editPanel;
    QRect whyPanel;
    QRect resultPanel;
    QRect gauge;  // on the result panel
};
constexpr PagePlaces Places {
    .heading = { 0, 4, PageWidth, 28 },
    .invitation = { 10, 34, 558, 18 },
    .editPanel = { 8, 60, 286, 168 },
    .whyPanel = { 8, 240, 286, 70 },
    .resultPanel = { 306, 60, 262, 190 },
    .gauge = { 8, 156, 246, 22 },
};

constexpr RunControlPlaces RunControls {
    .calculateName = "BtnGoFigure",
    .calculate = { 162, 134, 112, 25 },
    .stop = { 306, 258, 90, 25 },
    .abortNotice = { 306, 290, 262, 20 },
};
// Beside Stop's place, under the result panel's right edge.
constexpr QRect DetailsPlace { 478, 258, 90, 25 };

// The input rows on EditPanel: caption on the left, its box on the right, in tab order.
constexpr QRect captionAt(int top) { return { 6, top, 150, 21 }; }
constexpr QRect boxAt(int top) { return { 162, top, 112, 21 }; }
constexpr AmountInputRow InputRows[] = {
    { "LabelName", "Creditor Name", "EditName", captionAt(12), boxAt(12) },
    { "LabelAPR", "Annual Percentage Rate", "EditApr", captionAt(42), boxAt(42) },
    { "LabelBal", "Current Balance", "EditBal", captionAt(72), boxAt(72) },
    { "LabelPmt", "Monthly Payment", "EditPmt", captionAt(102), boxAt(102) },
};
constexpr CalculatorInputs Inputs {
    .rows = InputRows,
    .captionColor = colors::DarkBlue,
    .captionClick = CaptionClick::FocusesBox,
    .runControls = RunControls,
    .abortTextColor = colors::AbortYellow,
};

// Captions and boxes of the result panel.
constexpr ResultCaption ResultCaptions[] = {
    { "Payoff Time", { 8, 12, 92, 18 } },
    { " Yr ", { 142, 12, 28, 18 } },
    { " Mo ", { 216, 12, 30, 18 } },
    { " Total Payments ", { 8, 42, 120, 18 } },
    { "Interest Paid ", { 8, 70, 120, 18 } },
    { "Money Paid ", { 8, 98, 120, 18 } },
    { "Average Payment", { 8, 126, 120, 18 } },
};
constexpr ResultBoxPlace ResultBoxes[] = {
    { "EditStdYr", { 102, 10, 38, 21 }, "Payoff Time, years" },
    { "EditStdMo", { 176, 10, 38, 21 }, "Payoff Time, months" },
    { "EditStdPayments", { 132, 40, 114, 21 }, "Total Payments" },
    { "EditStdInterest", { 132, 68, 114, 21 }, "Interest Paid" },
    { "EditStdMoney", { 132, 96, 114, 21 }, "Money Paid" },
    { "EditStdAverage", { 132, 124, 114, 21 }, "Average Payment" },
};

// The one pass of this page.
constexpr int MinimumPayments = 1;

} // namespace

PayoffCalculatorPage::PayoffCalculatorPage(QWidget* page) : PayoffCalculator(page)
{
    setObjectName(QStringLiteral("payoffCalculator"));

    makeWrappedLabel(this, "headingLabel", QStringLiteral("Check Out One of Your Credit Cards"), Places.heading,
        fonts::arial(21, true), colors::color(colors::Maroon), Qt::AlignCenter);
    makeWrappedLabel(this, "inviteLabel",
        QStringLiteral("Fill in the boxes with the figures from one of your statements, then click \"Calculate\"."),
        Places.invitation, fonts::arial(12, true), colors::color(colors::DarkBlue), Qt::AlignCenter);

    EditPanel = place(new Panel(this, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::Raised,
                                          .bevelInner = Bevel::Lowered, .borderWidth = 2 }),
        "EditPanel", Places.editPanel);
    buildInputs(EditPanel, Inputs);

    PanelWhy = place(new Panel(this, PanelStyle { .color = colors::color(colors::WhyRed), .bevelOuter = Bevel::Raised }),
        "PanelWhy", Places.whyPanel);
    makeWrappedLabel(PanelWhy, "Label15",
        QStringLiteral("In the next chapter, I'll explain why credit cards cost so much and take so long to pay off."),
        PanelWhy->rect().adjusted(8, 4, -8, -4), fonts::arial(13, true), colors::color(colors::WhyYellow),
        Qt::AlignCenter);

    buildResults();
    buildDetailsButton(this, DetailsPlace, BtnStop);
    resetForActivation();
}

void PayoffCalculatorPage::buildResults()
{
    StdPanel = place(new Panel(this, PanelStyle { .color = colors::color(colors::ResultTeal), .bevelOuter = Bevel::Raised }),
        "StdPanel", Places.resultPanel);
    addResultCaptions(StdPanel, ResultCaptions);
    QLineEdit** boxes[] = { &EditStdYr, &EditStdMo, &EditStdPayments, &EditStdInterest, &EditStdMoney, &EditStdAverage };
    for (std::size_t i = 0; i < std::size(ResultBoxes); ++i)
        *boxes[i] = addResultBox(StdPanel, ResultBoxes[i]);
    GaugeBar = place(new Gauge(StdPanel), "Gauge", Places.gauge);
}

void PayoffCalculatorPage::resetForActivation()
{
    resetCalculator();
    PanelWhy->hide();
}

PayoffCalculator::CalculationPlan PayoffCalculatorPage::startCalculation(const PayoffInputs& read)
{
    // With nothing owed the reset is the whole result: nothing left to pay, the gauge full.
    const int progress = read.Balance == 0 ? 100 : 0;
    showResults(progress, 0, 0, QStringLiteral("0"), dollarText(0), dollarText(0), QString());

    // The card pays minimum (declining) payments; at 0% the lesson's shortcut pays the same
    // amount every month, and Details shows that run.
    PayoffInputs inputs = read;
    inputs.Mode = read.Apr == 0 ? PaymentMode::Constant : PaymentMode::Declining;
    return { .passes = { { MinimumPayments, inputs } }, .details = inputs, .detailsExtra = std::nullopt };
}

// The lesson's 0% shortcut shows the average payment to the cent, not truncated as a run
// of months leaves it.
PayoffRun PayoffCalculatorPage::workOutAtZeroRate(const PayoffInputs& inputs) const
{
    return ZeroRatePayoff(inputs.Balance, inputs.FirstPayment);
}

void PayoffCalculatorPage::show(int pass, const PayoffRun& run)
{
    Q_UNUSED(pass)
    showResults(run.Progress, run.Years, run.Months, QString::fromStdString(IntToCommaStr(run.PaymentCount)),
        dollarText(run.TotalInterest), dollarText(run.TotalPaid), dollarText(run.AveragePayment));
}

// The pointer to the next chapter follows any calculation at a positive rate, a stopped one too.
void PayoffCalculatorPage::calculationEnded(const PayoffInputs& read)
{
    if (read.Apr > 0)
        PanelWhy->show();
}

void PayoffCalculatorPage::showResults(int progress, int years, int months, const QString& payments,
    const QString& interest, const QString& paid, const QString& average)
{
    GaugeBar->setProgress(progress);
    EditStdYr->setText(QString::number(years));
    EditStdMo->setText(QString::number(months));
    EditStdPayments->setText(payments);
    EditStdInterest->setText(interest);
    EditStdMoney->setText(paid);
    EditStdAverage->setText(average);
    // Painted at once so the figures move visibly during a run on this thread. The gauge and
    // the six boxes all sit on the result panel: one repaint of it draws them in one pass.
    StdPanel->repaint();
}

} // namespace quenlow
