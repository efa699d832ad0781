#include "lessons/Chapt07Calculator.h"

#include "lessons/kit/PageGeometry.h"
#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/ChoiceList.h"
#include "toolkit/Colors.h"
#include "toolkit/EditBox.h"
#include "toolkit/Fonts.h"
#include "toolkit/Gauge.h"
#include "toolkit/Panel.h"
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlow {

namespace {

// The two result panels side by side across the top, each with its gauge under it; the input
// rows below on the left, the two lists on the right, the run controls at the bottom right.
constexpr QRect ResultPanelPlaces[] = { { 8, 6, 276, 148 }, { 294, 6, 276, 148 } };
constexpr QRect GaugePlaces[] = { { 8, 158, 276, 18 }, { 294, 158, 276, 18 } };
constexpr QRect InstructionPlace { PageMargin, 182, TextWidth, 18 };

constexpr RunControlPlaces RunControls {
    .calculateName = "BtnCalculate",
    .calculate = { 378, 290, 90, 25 },
    .stop = { 478, 290, 90, 25 },
    .abortNotice = { 330, 264, 240, 20 },
};
// Between the payment box and Calculate, under the lists.
constexpr QRect DetailsPlace { 304, 290, 68, 25 };

constexpr QRect captionAt(int top) { return { 4, top, 168, 21 }; }
constexpr QRect boxAt(int top) { return { 178, top, 120, 21 }; }
constexpr AmountInputRow InputRows[] = {
    { "LabelName", "Creditor Name", "EditName", captionAt(206), boxAt(206) },
    { "LabelAPR", "Annual Percentage Rate", "EditApr", captionAt(234), boxAt(234) },
    { "LabelBal", "Current Balance", "EditBal", captionAt(262), boxAt(262) },
    { "LabelPmt", "Monthly Payment", "EditPmt", captionAt(290), boxAt(290) },
};
constexpr CalculatorInputs Inputs {
    .rows = InputRows,
    .captionColor = colors::Black,
    .captionClick = CaptionClick::Nothing,
    .runControls = RunControls,
    .abortTextColor = colors::Yellow,
};

// A caption and its list, on the page.
struct ListPlace {
    const char* labelName;
    const char* caption;
    const char* listName;
    QRect label;
    QRect list;
};
constexpr ListPlace ExtraMoneyPlace { "Label27", "Extra Money Amount", "ExtraMoney", { 308, 206, 150, 21 },
    { 464, 206, 106, 22 } };
constexpr ListPlace TreatLikePlace { "Label28", "Treat Like A ...", "TreatLike", { 308, 234, 150, 21 },
    { 464, 234, 106, 22 } };

// The lists offer fixed items; the leading blanks line the amounts up on the right.
constexpr const char* ExtraMoneyItems[] = { "     5", "   10", "   15", "   20", "   25", "   50", "   75", " 100",
    " 250", " 500", "1000" };
constexpr const char* TreatLikeItems[] = { " Credit Card", " Loan" };
constexpr int ExtraMoneyVisibleRows = 4;

// One result panel: title, captions and boxes, placed within the panel.
struct PanelLook {
    const char* panelName;
    const char* titleName;
    const char* title;
    QRgb color;
};
constexpr PanelLook PanelLooks[] = {
    { "Panel3", "Panel7", "Calculations Without Extra Money", colors::DarkTeal },
    { "StdPanel", "Panel8", "Calculations With Extra Money", colors::DarkBlue },
};
constexpr const char* GaugeNames[] = { "Gauge1", "Gauge2" };

constexpr QRect PanelTitlePlace { 2, 2, 272, 20 };
constexpr ResultCaption ResultCaptions[] = {
    { "Payoff Time", { 8, 28, 92, 18 } },
    { " Yr ", { 146, 28, 28, 18 } },
    { " Mo ", { 226, 28, 34, 18 } },
    { " Total Payments ", { 8, 52, 130, 18 } },
    { "Interest Paid ", { 8, 76, 130, 18 } },
    { "Money Paid ", { 8, 100, 130, 18 } },
};
constexpr ResultCaption MoneySavedCaption { "MONEY SAVED", { 8, 124, 130, 18 } };

// Each box's name is followed by its panel's number ("Years" -> "Years1"), its caption by the
// panel's title.
constexpr ResultBoxPlace ResultBoxes[] = {
    { "Years", { 102, 26, 42, 21 }, "Payoff Time, years" },
    { "Months", { 182, 26, 42, 21 }, "Payoff Time, months" },
    { "TotalPayments", { 144, 50, 122, 21 }, "Total Payments" },
    { "InterestPaid", { 144, 74, 122, 21 }, "Interest Paid" },
    { "MoneyPaid", { 144, 98, 122, 21 }, "Money Paid" },
};
constexpr ResultBoxPlace MoneySavedBox { "MoneySaved", { 144, 122, 122, 21 }, "Money Saved" };

// The passes, numbered as the panels they fill.
constexpr int WithoutExtra = 1;
constexpr int WithExtra = 2;

// The amount a result box shows, read back without its leading "$".
double shownMoney(const QLineEdit* box)
{
    QString text = box->text();
    if (text.startsWith(QLatin1Char('$')))
        text.remove(0, 1);
    return StrToMoney(text.toStdString());
}

ChoiceList* buildList(QWidget* page, const ListPlace& where, std::span<const char* const> items)
{
    auto* label = place(new QLabel(QString::fromLatin1(where.caption), page), where.labelName, where.label);
    label->setFont(fonts::arial(12, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* list = place(new ChoiceList(page), where.listName, where.list);
    list->setEditable(false);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setFont(fonts::arial(12, true));
    for (const char* item : items)
        list->addItem(QString::fromLatin1(item));
    return list;
}

} // namespace

ExtraPaymentCalculatorPage::ExtraPaymentCalculatorPage(QWidget* page) : PayoffCalculator(page)
{
    setObjectName(QStringLiteral("extraPaymentCalculator"));

    Without = buildResultPanel(0);
    With = buildResultPanel(1);

    makeWrappedLabel(this, "Label44",
        QStringLiteral("Enter the information about your credit card and click the calculate button."),
        InstructionPlace, fonts::arial(12, true), colors::color(colors::Maroon), Qt::AlignCenter);

    buildInputs(this, Inputs);
    buildDetailsButton(this, DetailsPlace, BtnStop);

    ExtraMoney = buildList(this, ExtraMoneyPlace, ExtraMoneyItems);
    ExtraMoney->setMaxVisibleItems(ExtraMoneyVisibleRows);
    TreatLike = buildList(this, TreatLikePlace, TreatLikeItems);

    // Any change of what the calculation reads makes both panels out of date, whether typed or
    // written back by a box rule; QLineEdit reports no change when the same text is written.
    for (EditBox* box : { EditName, EditApr, EditBal, EditPmt })
        connect(box, &QLineEdit::textChanged, this, &ExtraPaymentCalculatorPage::EditNameChange);
    connect(TreatLike, &QComboBox::currentIndexChanged, this, &ExtraPaymentCalculatorPage::EditNameChange);
    connect(ExtraMoney, &QComboBox::currentIndexChanged, this, &ExtraPaymentCalculatorPage::ExtraMoneyChange);
    connect(ExtraMoney, &ChoiceList::exited, this, &ExtraPaymentCalculatorPage::ExtraMoneyExit);
    connect(TreatLike, &ChoiceList::exited, this, &ExtraPaymentCalculatorPage::TreatLikeExit);
    connect(this, &PayoffCalculator::stopClicked, this, [this] { WithoutExtraStale = WithExtraStale = true; });

    resetForActivation();
}

ExtraPaymentCalculatorPage::ResultPanel ExtraPaymentCalculatorPage::buildResultPanel(int index)
{
    const PanelLook& look = PanelLooks[index];
    ResultPanel result;
    result.panel = place(new Panel(this, PanelStyle { .color = colors::color(look.color), .bevelOuter = Bevel::Raised }),
        look.panelName, ResultPanelPlaces[index]);
    auto* title = place(new Panel(result.panel, PanelStyle { .color = colors::color(look.color),
                                                    .bevelOuter = Bevel::Lowered, .textColor = Qt::white }),
        look.titleName, PanelTitlePlace);
    title->setFont(fonts::arial(12, true));
    title->setCaption(QString::fromLatin1(look.title));

    const ResultPanelMark mark { QString::number(index + 1), QString::fromLatin1(look.title) };
    addResultCaptions(result.panel, ResultCaptions);
    for (const ResultBoxPlace& box : ResultBoxes)
        result.boxes.push_back(addResultBox(result.panel, box, mark));
    if (index == 1) {
        addResultCaption(result.panel, MoneySavedCaption);
        result.boxes.push_back(addResultBox(result.panel, MoneySavedBox, mark));
    }

    result.gauge = place(new Gauge(this), GaugeNames[index], GaugePlaces[index]);
    // Yellow bold over the whole gauge, "0%" too: ringed in the bar's navy where it lies on white.
    result.gauge->setBarColors(colors::color(colors::Midnight), colors::color(colors::Yellow),
        colors::color(colors::Midnight));
    return result;
}

void ExtraPaymentCalculatorPage::resetForActivation()
{
    WithoutExtraStale = WithExtraStale = true;
    ExtraMoney->setCurrentIndex(0);
    TreatLike->setCurrentIndex(0);
    resetCalculator();
}

void ExtraPaymentCalculatorPage::EditNameChange()
{
    WithoutExtraStale = WithExtraStale = true;
    ClearResults();
}

void ExtraPaymentCalculatorPage::ExtraMoneyChange()
{
    WithExtraStale = true;
    ClearResults();
}

void ExtraPaymentCalculatorPage::ExtraMoneyExit()
{
    ExtraAmount = ExtraMoney->currentText().trimmed().toInt();
}

void ExtraPaymentCalculatorPage::TreatLikeExit()
{
    Mode = TreatLike->currentIndex() == 0 ? PaymentMode::Declining : PaymentMode::Constant;
}

void ExtraPaymentCalculatorPage::ClearResults()
{
    clearStalePanels();
    // An emptied box loses its figure for assistive tools too; during a run the boxes keep
    // their captions until the run ends.
    if (!running())
        announceResults();
}

void ExtraPaymentCalculatorPage::clearStalePanels()
{
    withdrawDetails();
    auto clear = [](const ResultPanel& panel) {
        for (QLineEdit* box : panel.boxes)
            box->clear();
        panel.gauge->setProgress(0);
    };
    if (WithoutExtraStale)
        clear(Without);
    if (WithExtraStale)
        clear(With);
}

void ExtraPaymentCalculatorPage::readChoices()
{
    ExtraMoneyExit();
    TreatLikeExit();
}

PayoffCalculator::CalculationPlan ExtraPaymentCalculatorPage::startCalculation(const PayoffInputs& read)
{
    const int firstPass = WithoutExtraStale ? WithoutExtra : WithExtra;
    clearStalePanels();
    // A Stop or an input change during the run sets them again for the next Calculate.
    WithoutExtraStale = WithExtraStale = false;

    // Both passes work on the inputs as read at the click: a box left or a list changed while
    // the first pass pumps events marks the panels stale but does not change the second pass.
    PayoffInputs without = read;
    without.Mode = Mode;
    CalculationPlan plan { .passes = {}, .details = without, .detailsExtra = ExtraAmount };
    if (firstPass == WithoutExtra)
        plan.passes.push_back({ WithoutExtra, without });
    PayoffInputs with = without;
    with.Extra = ExtraAmount;
    plan.passes.push_back({ WithExtra, with });
    return plan;
}

void ExtraPaymentCalculatorPage::show(int pass, const PayoffRun& run)
{
    if (pass == WithoutExtra)
        showRun(Without, run);
    else
        ShowResultsWith(run);
}

void ExtraPaymentCalculatorPage::showRun(const ResultPanel& panel, const PayoffRun& run)
{
    panel.gauge->setProgress(run.Progress);
    panel.boxes[0]->setText(QString::number(run.Years));
    panel.boxes[1]->setText(QString::number(run.Months));
    panel.boxes[2]->setText(QString::fromStdString(IntToCommaStr(run.PaymentCount)));
    panel.boxes[3]->setText(dollarText(run.TotalInterest));
    panel.boxes[4]->setText(dollarText(run.TotalPaid));
    // Painted at once so the figures move visibly during a run on this thread.
    panel.gauge->repaint();
    panel.panel->repaint();
}

void ExtraPaymentCalculatorPage::ShowResultsWith(const PayoffRun& run)
{
    showRun(With, run);
    if (With.gauge->progress() != 100)
        return;
    // The saving compares against whatever the left panel shows.
    QLineEdit* saved = With.boxes[5];
    saved->setText(dollarText(shownMoney(Without.boxes[4]) - shownMoney(With.boxes[4])));
    saved->repaint();
}

} // namespace quenlow
