#include "lessons/Chapt02Calculator.h"

#include "lessons/common/PayoffSimulation.h"
#include "lessons/common/Strstuff.h"
#include "platform/Platform.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/Colors.h"
#include "toolkit/EditBox.h"
#include "toolkit/Fonts.h"
#include "toolkit/Gauge.h"
#include "toolkit/Panel.h"
#include "toolkit/Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace quenlow {

namespace {

constexpr QRgb LabelBlue = 0x004080;
constexpr QRgb ResultTeal = 0x007B7B;
constexpr QRgb WhyRed = 0x860000;
constexpr QRgb WhyYellow = 0xFFFFA4;
constexpr QRgb AbortYellow = 0xFFFFB0;

// The input rows on EditPanel: caption label, its box, in tab order.
struct InputRow {
    const char* labelName;
    const char* caption;
    const char* boxName;
    int top;
};
constexpr InputRow InputRows[] = {
    { "LabelName", "Creditor Name", "EditName", 12 },
    { "LabelAPR", "Annual Percentage Rate", "EditApr", 42 },
    { "LabelBal", "Current Balance", "EditBal", 72 },
    { "LabelPmt", "Monthly Payment", "EditPmt", 102 },
};
constexpr int InputLabelLeft = 6;
constexpr int InputLabelWidth = 150;
constexpr int InputBoxLeft = 162;
constexpr int InputBoxWidth = 112;
constexpr int RowHeight = 21;

// Captions and boxes of the result panel.
struct ResultCaption {
    const char* text;
    QRect place;
};
constexpr ResultCaption ResultCaptions[] = {
    { "Payoff Time", { 8, 12, 92, 18 } },
    { " Yr ", { 142, 12, 28, 18 } },
    { " Mo ", { 216, 12, 30, 18 } },
    { " Total Payments ", { 8, 42, 120, 18 } },
    { "Interest Paid ", { 8, 70, 120, 18 } },
    { "Money Paid ", { 8, 98, 120, 18 } },
    { "Average Payment", { 8, 126, 120, 18 } },
};

struct ResultBox {
    const char* name;
    QRect place;
};
constexpr ResultBox ResultBoxes[] = {
    { "EditStdYr", { 102, 10, 38, 21 } },
    { "EditStdMo", { 176, 10, 38, 21 } },
    { "EditStdPayments", { 132, 40, 114, 21 } },
    { "EditStdInterest", { 132, 68, 114, 21 } },
    { "EditStdMoney", { 132, 96, 114, 21 } },
    { "EditStdAverage", { 132, 124, 114, 21 } },
};

QString money(double amount)
{
    return QStringLiteral("$") + QString::fromStdString(MoneyToStr(amount));
}

void applyMessage(const std::optional<BoxMessage>& message, QWidget* parent)
{
    if (!message)
        return;
    const QString text = QString::fromStdString(message->text);
    if (message->kind == MessageKind::Information)
        showInformation(text, parent);
    else
        showError(text, parent);
}

void focusAndSelect(QLineEdit* box)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

} // namespace

PayoffCalculatorPage::PayoffCalculatorPage(QWidget* page, NavigationLock navigation)
    : QWidget(page), navigation_(std::move(navigation))
{
    setObjectName(QStringLiteral("payoffCalculator"));
    setGeometry(page->rect());

    makeWrappedLabel(this, "headingLabel", QStringLiteral("Check Out One of Your Credit Cards"), QRect(0, 4, 578, 28),
        fonts::arial(21, true), colors::color(colors::Maroon), Qt::AlignCenter);
    makeWrappedLabel(this, "inviteLabel",
        QStringLiteral("Fill in the boxes with the figures from one of your statements, then click \"Calculate\"."),
        QRect(10, 34, 558, 18), fonts::arial(12, true), colors::color(LabelBlue), Qt::AlignCenter);

    buildInputs();
    buildResults();
    resetForActivation();
}

void PayoffCalculatorPage::buildInputs()
{
    EditPanel = place(new Panel(this, PanelStyle { .color = colors::color(colors::Silver), .bevelOuter = Bevel::Raised,
                                          .bevelInner = Bevel::Lowered, .borderWidth = 2 }),
        "EditPanel", QRect(8, 60, 286, 168));
    QLineEdit** boxes[] = { &EditName, &EditApr, &EditBal, &EditPmt };
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < std::size(InputRows); ++i) {
        const InputRow& row = InputRows[i];
        auto* label = place(new ClickLabel(QString::fromLatin1(row.caption), EditPanel), row.labelName,
            QRect(InputLabelLeft, row.top, InputLabelWidth, RowHeight));
        label->setFont(fonts::arial(12, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColor(label, colors::color(LabelBlue));
        auto* box = place(new EditBox(EditPanel), row.boxName, QRect(InputBoxLeft, row.top, InputBoxWidth, RowHeight));
        box->setFont(fonts::arial(12, true));
        *boxes[i] = box;
        connect(label, &ClickLabel::clicked, box, [box] { box->setFocus(Qt::MouseFocusReason); });
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    EditName->setMaxLength(40);
    connect(static_cast<EditBox*>(EditApr), &EditBox::exited, this, &PayoffCalculatorPage::EditAprExit);
    connect(static_cast<EditBox*>(EditBal), &EditBox::exited, this, &PayoffCalculatorPage::EditBalExit);
    connect(static_cast<EditBox*>(EditPmt), &EditBox::exited, this, &PayoffCalculatorPage::EditPmtExit);

    BtnGoFigure = place(new QPushButton(QStringLiteral("Calculate"), EditPanel), "BtnGoFigure",
        QRect(InputBoxLeft, 134, InputBoxWidth, 25));
    // Enter on the focused button calculates, as on any dialog button; elsewhere Enter keeps
    // going to the window's default button.
    BtnGoFigure->setAutoDefault(true);
    setTabOrder(EditPmt, BtnGoFigure);
    connect(BtnGoFigure, &QPushButton::clicked, this, &PayoffCalculatorPage::BtnGoFigureClick);

    PanelWhy = place(new Panel(this, PanelStyle { .color = colors::color(WhyRed), .bevelOuter = Bevel::Raised }),
        "PanelWhy", QRect(8, 240, 286, 70));
    makeWrappedLabel(PanelWhy, "Label15",
        QStringLiteral("In the next chapter, I'll explain why credit cards cost so much and take so long to pay off."),
        PanelWhy->rect().adjusted(8, 4, -8, -4), fonts::arial(13, true), colors::color(WhyYellow), Qt::AlignCenter);
}

void PayoffCalculatorPage::buildResults()
{
    StdPanel = place(new Panel(this, PanelStyle { .color = colors::color(ResultTeal), .bevelOuter = Bevel::Raised }),
        "StdPanel", QRect(306, 60, 262, 190));
    for (const ResultCaption& caption : ResultCaptions) {
        auto* label = place(new QLabel(QString::fromLatin1(caption.text), StdPanel), nullptr, caption.place);
        label->setFont(fonts::arial(12, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextColor(label, Qt::white);
    }
    QLineEdit** boxes[] = { &EditStdYr, &EditStdMo, &EditStdPayments, &EditStdInterest, &EditStdMoney, &EditStdAverage };
    for (std::size_t i = 0; i < std::size(ResultBoxes); ++i) {
        auto* box = place(new QLineEdit(StdPanel), ResultBoxes[i].name, ResultBoxes[i].place);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setCursor(Qt::ArrowCursor);
        box->setFont(fonts::arial(12, true));
        box->setAlignment(Qt::AlignRight);
        *boxes[i] = box;
    }
    GaugeBar = place(new Gauge(StdPanel), "Gauge", QRect(8, 156, 246, 22));

    BtnStop = place(new QPushButton(QStringLiteral("Stop"), this), "BtnStop", QRect(306, 258, 90, 25));
    BtnStop->setAutoDefault(false);
    connect(BtnStop, &QPushButton::clicked, this, &PayoffCalculatorPage::BtnStopClick);

    LblAbort = makeWrappedLabel(this, "LblAbort", QStringLiteral(" ** Calculation Aborted by User ** "),
        QRect(306, 290, 262, 20), fonts::arial(12, true), colors::color(AbortYellow), Qt::AlignCenter);
    setColors(LblAbort, colors::color(AbortYellow), colors::color(colors::Maroon));
}

void PayoffCalculatorPage::resetForActivation()
{
    LblAbort->hide();
    PanelWhy->hide();
    BtnStop->hide();
    APR = Balance = Payment = Rate = Minimum = 0;
}

void PayoffCalculatorPage::readBox(QLineEdit* box, bool isAprBox, double& amount)
{
    const AmountBoxReading reading = ReadAmountBox(box->text().toStdString(), isAprBox);
    amount = reading.amount;
    box->setText(QString::fromStdString(reading.boxText));
    if (reading.message) {
        applyMessage(reading.message, window());
        focusAndSelect(box);
    }
}

void PayoffCalculatorPage::EditAprExit()
{
    readBox(EditApr, true, APR);
}

void PayoffCalculatorPage::EditBalExit()
{
    readBox(EditBal, false, Balance);
}

void PayoffCalculatorPage::EditPmtExit()
{
    readBox(EditPmt, false, Payment);
}

void PayoffCalculatorPage::BtnGoFigureClick()
{
    if (LblAbort->isVisible())
        LblAbort->hide();
    readBox(EditApr, true, APR);
    readBox(EditBal, false, Balance);
    readBox(EditPmt, false, Payment);

    Rate = APR * 0.01 / 12;
    Minimum = MinimumFirstPayment(APR, Balance);
    const FirstPaymentCheck check = CheckFirstPayment(APR, Balance, Payment, EditPmt->text().toStdString());
    if (!check.accepted) {
        Payment = check.firstPayment;
        applyMessage(check.message, window());
        EditPmt->setText(QString::fromStdString(check.boxText));
        focusAndSelect(EditPmt);
        return;
    }

    if (APR <= 0) {
        runPageCalculation();
        return;
    }

    QPointer<PayoffCalculatorPage> self(this);
    const bool buttonHadFocus = BtnGoFigure->hasFocus();
    BtnGoFigure->setEnabled(false);
    BtnGoFigure->repaint();
    BtnStop->show();
    BtnStop->repaint();
    navigation_.LockNavigation();
    *StopRequested = false;
    runPageCalculation();
    if (!self)
        return;
    BtnStop->hide();
    pumpEvents();
    if (!self)
        return;
    BtnGoFigure->setEnabled(true);
    // Disabling the button took the keyboard from it; a user who calculated with Enter or
    // Space keeps it for the next calculation.
    if (buttonHadFocus && window()->isVisible())
        BtnGoFigure->setFocus(Qt::OtherFocusReason);
    navigation_.UnlockNavigation();
    PanelWhy->show();
}

void PayoffCalculatorPage::BtnStopClick()
{
    LblAbort->show();
    *StopRequested = true;
}

void PayoffCalculatorPage::runPageCalculation()
{
    GaugeBar->setProgress(Balance == 0 ? 100 : 0);
    showResults(GaugeBar->progress(), 0, 0, QStringLiteral("0"), money(0), money(0), QString());
    if (Balance == 0)
        return;

    if (APR == 0) {
        // Balance and payment are whole cents here, so the count is a ceiling division of cents;
        // dividing the doubles could leave a remainder of float error and count a month too many.
        const auto balanceCents = static_cast<long long>(std::llround(Balance * 100));
        const auto paymentCents = static_cast<long long>(std::llround(Payment * 100));
        const long long count = (balanceCents + paymentCents - 1) / paymentCents;
        showResults(100, int(count / 12), int(count % 12),
            QString::fromStdString(IntToCommaStr(static_cast<std::int32_t>(count))), money(0), money(Balance),
            money(Balance / double(count)));
        return;
    }

    QPointer<PayoffCalculatorPage> self(this);
    const std::shared_ptr<bool> stop = StopRequested;
    const PayoffResult result = RunPayoff(
        PayoffInputs { .Apr = APR, .Balance = Balance, .FirstPayment = Payment, .Mode = PaymentMode::Declining, .Extra = 0 },
        [self](const PayoffRun& run) {
            if (self)
                self->ShowPayoffResults(run);
        },
        [self, stop] {
            if (!self) {
                *stop = true;
                return;
            }
            self->pumpEvents();
            // Closing the window (caption bar, Alt+F4, quitting) during the pump ends the run.
            if (!self || !self->window()->isVisible() || QCoreApplication::closingDown())
                *stop = true;
        },
        *stop);
    if (self)
        ShowPayoffResults(result.run);
}

void PayoffCalculatorPage::ShowPayoffResults(const PayoffRun& run)
{
    showResults(run.Progress, run.Years, run.Months, QString::fromStdString(IntToCommaStr(run.PaymentCount)),
        money(run.TotalInterest), money(run.TotalPaid), money(run.AveragePayment));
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
    repaintResults();
}

void PayoffCalculatorPage::repaintResults()
{
    // Painted at once so the figures move visibly during a run on this thread. The gauge and the
    // six boxes all sit on the result panel: one repaint of it draws them in a single pass.
    StdPanel->repaint();
}

void PayoffCalculatorPage::pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace quenlow
