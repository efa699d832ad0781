#include "lessons/kit/PayoffCalculator.h"

#include "details/DetailsWindow.h"
#include "engine/CalculatorInput.h"
#include "platform/Platform.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/Colors.h"
#include "toolkit/EditBox.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quenlow {

namespace {

constexpr int CreditorNameMaxLength = 40;

void showMessage(const std::optional<BoxMessage>& message, QWidget* parent)
{
    if (!message)
        return;
    const QString text = QString::fromStdString(message->text);
    if (message->kind == MessageKind::Information)
        showInformation(text, parent);
    else
        showError(text, parent);
}

void focusAndSelect(EditBox* box)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

} // namespace

void coverPage(PayoffCalculator& calculator)
{
    auto* fill = new QVBoxLayout(calculator.parentWidget());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(&calculator);
}

PayoffCalculator::PayoffCalculator(QWidget* page) : QWidget(page) { }

void PayoffCalculator::buildInputs(QWidget* panel, const CalculatorInputs& inputs)
{
    EditBox** boxes[] = { &EditName, &EditApr, &EditBal, &EditPmt };
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < inputs.rows.size(); ++i) {
        const AmountInputRow& row = inputs.rows[i];
        auto* caption = place(new ClickLabel(QString::fromLatin1(row.caption), panel), row.labelName, row.label);
        caption->setFont(fonts::arial(12, true));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColor(caption, colors::color(inputs.captionColor));
        auto* box = place(new EditBox(panel), row.boxName, row.box);
        box->setFont(fonts::arial(12, true));
        box->setAccessibleName(caption->text());
        *boxes[i] = box;
        if (inputs.captionClick == CaptionClick::FocusesBox)
            connect(caption, &ClickLabel::clicked, box, [box] { box->setFocus(Qt::MouseFocusReason); });
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    EditName->setMaxLength(CreditorNameMaxLength);
    connect(EditApr, &EditBox::exited, this, &PayoffCalculator::EditAprExit);
    connect(EditBal, &EditBox::exited, this, &PayoffCalculator::EditBalExit);
    connect(EditPmt, &EditBox::exited, this, &PayoffCalculator::EditPmtExit);

    const RunControlPlaces& places = inputs.runControls;
    calculateButton = place(new QPushButton(QStringLiteral("Calculate"), panel), places.calculateName, places.calculate);
    // Enter on the focused button calculates, as on any dialog button; elsewhere Enter keeps
    // going to the window's default button.
    calculateButton->setAutoDefault(true);
    setTabOrder(EditPmt, calculateButton);
    connect(calculateButton, &QPushButton::clicked, this, &PayoffCalculator::calculate);

    BtnStop = place(new QPushButton(QStringLiteral("Stop"), this), "BtnStop", places.stop);
    BtnStop->setAutoDefault(false);
    setTabOrder(calculateButton, BtnStop);
    connect(BtnStop, &QPushButton::clicked, this, &PayoffCalculator::BtnStopClick);

    const QColor abortText = colors::color(inputs.abortTextColor);
    LblAbort = makeWrappedLabel(this, "LblAbort", QStringLiteral(" ** Calculation Aborted by User ** "),
        places.abortNotice, fonts::arial(12, true), abortText, Qt::AlignCenter);
    setColors(LblAbort, abortText, colors::color(colors::Maroon));
}

void PayoffCalculator::resetCalculator()
{
    LblAbort->hide();
    BtnStop->hide();
    read_ = {};
    withdrawDetails();
}

void PayoffCalculator::readAmountBox(EditBox* box, AmountBox kind, double& amount)
{
    const AmountBoxReading reading = ReadAmountBox(box->text().toStdString(), kind == AmountBox::Apr);
    amount = reading.amount;
    box->setText(QString::fromStdString(reading.boxText));
    if (reading.message) {
        showMessage(reading.message, window());
        focusAndSelect(box);
    }
}

void PayoffCalculator::EditAprExit()
{
    readAmountBox(EditApr, AmountBox::Apr, read_.Apr);
}

void PayoffCalculator::EditBalExit()
{
    readAmountBox(EditBal, AmountBox::Money, read_.Balance);
}

void PayoffCalculator::EditPmtExit()
{
    readAmountBox(EditPmt, AmountBox::Money, read_.FirstPayment);
}

void PayoffCalculator::readAmountBoxes()
{
    EditAprExit();
    EditBalExit();
    EditPmtExit();
}

// False when the payment was raised: the message has been shown, the payment box holds the new
// amount with its text selected, and nothing is calculated.
bool PayoffCalculator::checkFirstPayment()
{
    const FirstPaymentCheck check
        = CheckFirstPayment(read_.Apr, read_.Balance, read_.FirstPayment, EditPmt->text().toStdString());
    if (check.accepted)
        return true;
    read_.FirstPayment = check.firstPayment;
    showMessage(check.message, window());
    EditPmt->setText(QString::fromStdString(check.boxText));
    focusAndSelect(EditPmt);
    return false;
}

void PayoffCalculator::calculate()
{
    if (LblAbort->isVisible())
        LblAbort->hide();
    readAmountBoxes();
    readChoices();
    if (!checkFirstPayment())
        return;

    // The amounts as read at the click: a box left during a run changes the next Calculate only.
    const PayoffInputs read { .Apr = read_.Apr, .Balance = read_.Balance, .FirstPayment = read_.FirstPayment };
    withdrawDetails();
    // From the first figure the page resets, the boxes are named by their captions alone: a
    // stale figure is never read as a new one.
    nameResultsByCaption();
    const CalculationPlan plan = startCalculation(read);
    if (read.Balance > 0 && !plan.passes.empty()) {
        if (read.Apr == 0)
            workOutAtOnce(plan);
        else if (!simulateLocked(plan))
            return;
    }
    announceResults();
    calculationEnded(read);
}

PayoffRun PayoffCalculator::workOutAtZeroRate(const PayoffInputs& inputs) const
{
    return ZeroRateRun(inputs);
}

// Without interest the figures follow from the amounts directly: there are no months to watch
// and nothing to stop, so the page stays as it is.
void PayoffCalculator::workOutAtOnce(const CalculationPlan& plan)
{
    for (const Pass& pass : plan.passes)
        show(pass.number, workOutAtZeroRate(pass.inputs));
    offerDetails(plan);
}

// The passes simulated month by month with the page locked: Calculate grey, Stop shown,
// runStarted(); then Stop hidden, pending events run once, Calculate back (with the keyboard if
// it had it) and runFinished(). False when the page was destroyed meanwhile.
bool PayoffCalculator::simulateLocked(const CalculationPlan& plan)
{
    // The page can only be destroyed by an event handled inside one of the run's event pumps.
    // Every step after a pump therefore checks this guard first, and touches nothing of the
    // page once it is gone.
    QPointer<PayoffCalculator> self(this);
    const bool calculateHadFocus = calculateButton->hasFocus();
    calculateButton->setEnabled(false);
    calculateButton->repaint();
    BtnStop->show();
    BtnStop->repaint();
    running_ = true;
    Q_EMIT runStarted();
    *StopRequested = false;

    bool completed = true;
    for (const Pass& pass : plan.passes) {
        const std::optional<PayoffResult> result = simulate(pass);
        if (!result || !self)
            return false;
        show(pass.number, result->run);
        // A stopped pass ends the Calculate: the passes after it do not run.
        if (result->stopped) {
            completed = false;
            break;
        }
    }
    // Offered before the pump below, which may clear the results again.
    if (completed)
        offerDetails(plan);

    BtnStop->hide();
    // Clicks queued during the run reach a grey Calculate and are dropped.
    pumpEvents();
    if (!self)
        return false;
    calculateButton->setEnabled(true);
    // Greying the button took the keyboard from it; a user who calculated with Enter or Space
    // keeps it for the next calculation.
    if (calculateHadFocus && window()->isVisible())
        calculateButton->setFocus(Qt::OtherFocusReason);
    running_ = false;
    Q_EMIT runFinished();
    return true;
}

// One pass month by month, shown at each report, letting pending events run between reports.
// Closing the window (caption bar, Alt+F4, the application quitting) during a pump ends the run
// like Stop. Empty when the page was destroyed during the run.
std::optional<PayoffResult> PayoffCalculator::simulate(const Pass& pass)
{
    QPointer<PayoffCalculator> self(this);
    const std::shared_ptr<bool> stop = StopRequested;
    const PayoffResult result = RunPayoff(
        pass.inputs,
        [self, &pass](const PayoffRun& run) {
            if (self)
                self->show(pass.number, run);
        },
        [self, stop] {
            if (!self) {
                *stop = true;
                return;
            }
            pumpEvents();
            if (!self || !self->window()->isVisible() || QCoreApplication::closingDown())
                *stop = true;
        },
        *stop);
    if (!self)
        return std::nullopt;
    return result;
}

void PayoffCalculator::BtnStopClick()
{
    LblAbort->show();
    *StopRequested = true;
    Q_EMIT stopClicked();
}

QLabel* PayoffCalculator::addResultCaption(QWidget* panel, const ResultCaption& caption)
{
    auto* label = place(new QLabel(QString::fromLatin1(caption.text), panel), nullptr, caption.place);
    label->setFont(fonts::arial(12, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColor(label, Qt::white);
    return label;
}

void PayoffCalculator::addResultCaptions(QWidget* panel, std::span<const ResultCaption> captions)
{
    if (captions.empty())
        return;
    int column = captions.front().place.x();
    for (const ResultCaption& caption : captions)
        column = std::min(column, caption.place.x());
    for (const ResultCaption& caption : captions) {
        QLabel* label = addResultCaption(panel, caption);
        const QString text = label->text();
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
            ++blanks;
        if (caption.place.x() != column || blanks == 0)
            continue;
        // The blanks stay in the text, drawn left of the box where they show nothing. (A
        // negative margin: the frame resets contents margins when it is polished.)
        label->setMargin(-QFontMetrics(label->font()).horizontalAdvance(text.left(blanks)));
    }
}

QLineEdit* PayoffCalculator::addResultBox(QWidget* panel, const ResultBoxPlace& where, const ResultPanelMark& mark)
{
    auto* box = place(new QLineEdit(panel), nullptr, where.place);
    box->setObjectName(QString::fromLatin1(where.name) + mark.number);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setCursor(Qt::ArrowCursor);
    box->setFont(fonts::arial(12, true));
    box->setAlignment(Qt::AlignRight);
    QString caption = QString::fromLatin1(where.caption);
    if (!mark.title.isEmpty())
        caption += QStringLiteral(", ") + mark.title;
    box->setAccessibleName(caption);
    resultBoxes_.push_back({ box, caption });
    return box;
}

void PayoffCalculator::nameResultsByCaption()
{
    for (const ResultBoxName& result : resultBoxes_)
        if (result.box->accessibleName() != result.caption)
            result.box->setAccessibleName(result.caption);
}

void PayoffCalculator::announceResults()
{
    // An empty box is named by its caption alone: no stale figure is read for it.
    for (const ResultBoxName& result : resultBoxes_) {
        const QString figure = result.box->text().trimmed();
        result.box->setAccessibleName(
            figure.isEmpty() ? result.caption : QStringLiteral("%1: %2").arg(result.caption, figure));
    }
}

void PayoffCalculator::buildDetailsButton(QWidget* parent, const QRect& where, QWidget* previous)
{
    BtnDetails = place(new QPushButton(QStringLiteral("Details..."), parent), "BtnDetails", where);
    BtnDetails->setAutoDefault(false);
    BtnDetails->setAccessibleName(QStringLiteral("Details"));
    BtnDetails->setAccessibleDescription(
        QStringLiteral("Your card in detail: the schedule month by month, a balance chart and the three-year payment"));
    setTabOrder(previous, BtnDetails);
    connect(BtnDetails, &QPushButton::clicked, this, &PayoffCalculator::BtnDetailsClick);
    BtnDetails->hide();
}

void PayoffCalculator::offerDetails(const CalculationPlan& plan)
{
    lastCompletedRun_ = DetailsRequest { EditName->text(), plan.details, plan.detailsExtra };
    BtnDetails->show();
}

void PayoffCalculator::withdrawDetails()
{
    lastCompletedRun_.reset();
    if (BtnDetails->isVisible())
        BtnDetails->hide();
}

void PayoffCalculator::BtnDetailsClick()
{
    if (!lastCompletedRun_)
        return;
    // One Details window per page: a new one replaces the one still open.
    if (detailsWindow_)
        detailsWindow_->close();
    auto* details = new DetailsWindow(*lastCompletedRun_, window());
    details->setAttribute(Qt::WA_DeleteOnClose);
    detailsWindow_ = details;
    details->show();
    details->activateWindow();
}

void PayoffCalculator::pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace quenlow
