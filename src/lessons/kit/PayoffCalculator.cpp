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
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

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

PayoffCalculator::PayoffCalculator(QWidget* page) : QWidget(page)
{
    // The calculator covers its whole page, whatever size the page book gives the page.
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(this);
}

void PayoffCalculator::buildInputs(QWidget* panel, std::span<const AmountInputRow, 4> rows, const QColor& captionColor,
    bool captionsFocusBoxes, const RunControlPlaces& places, const QColor& abortText)
{
    EditBox** boxes[] = { &EditName, &EditApr, &EditBal, &EditPmt };
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AmountInputRow& row = rows[i];
        auto* caption = place(new ClickLabel(QString::fromLatin1(row.caption), panel), row.labelName, row.label);
        caption->setFont(fonts::arial(12, true));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColor(caption, captionColor);
        auto* box = place(new EditBox(panel), row.boxName, row.box);
        box->setFont(fonts::arial(12, true));
        box->setAccessibleName(caption->text());
        *boxes[i] = box;
        if (captionsFocusBoxes)
            connect(caption, &ClickLabel::clicked, box, [box] { box->setFocus(Qt::MouseFocusReason); });
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    EditName->setMaxLength(CreditorNameMaxLength);
    connect(EditApr, &EditBox::exited, this, &PayoffCalculator::EditAprExit);
    connect(EditBal, &EditBox::exited, this, &PayoffCalculator::EditBalExit);
    connect(EditPmt, &EditBox::exited, this, &PayoffCalculator::EditPmtExit);

    calculateButton = place(new QPushButton(QStringLiteral("Calculate"), panel), places.calculateName, places.calculate);
    // Enter on the focused button calculates, as on any dialog button; elsewhere Enter keeps
    // going to the window's default button.
    calculateButton->setAutoDefault(true);
    setTabOrder(EditPmt, calculateButton);

    BtnStop = place(new QPushButton(QStringLiteral("Stop"), this), "BtnStop", places.stop);
    BtnStop->setAutoDefault(false);
    setTabOrder(calculateButton, BtnStop);
    connect(BtnStop, &QPushButton::clicked, this, &PayoffCalculator::BtnStopClick);

    LblAbort = makeWrappedLabel(this, "LblAbort", QStringLiteral(" ** Calculation Aborted by User ** "),
        places.abortNotice, fonts::arial(12, true), abortText, Qt::AlignCenter);
    setColors(LblAbort, abortText, colors::color(colors::Maroon));
}

void PayoffCalculator::resetStoredAmounts()
{
    LblAbort->hide();
    BtnStop->hide();
    APR = Balance = Payment = Rate = Minimum = 0;
}

void PayoffCalculator::readAmountBox(EditBox* box, bool isAprBox, double& amount)
{
    const AmountBoxReading reading = ReadAmountBox(box->text().toStdString(), isAprBox);
    amount = reading.amount;
    box->setText(QString::fromStdString(reading.boxText));
    if (reading.message) {
        showMessage(reading.message, window());
        focusAndSelect(box);
    }
}

void PayoffCalculator::EditAprExit()
{
    readAmountBox(EditApr, true, APR);
}

void PayoffCalculator::EditBalExit()
{
    readAmountBox(EditBal, false, Balance);
}

void PayoffCalculator::EditPmtExit()
{
    readAmountBox(EditPmt, false, Payment);
}

void PayoffCalculator::readAmountBoxes()
{
    readAmountBox(EditApr, true, APR);
    readAmountBox(EditBal, false, Balance);
    readAmountBox(EditPmt, false, Payment);
}

bool PayoffCalculator::checkFirstPayment()
{
    Rate = APR * 0.01 / 12;
    Minimum = MinimumFirstPayment(APR, Balance);
    const FirstPaymentCheck check = CheckFirstPayment(APR, Balance, Payment, EditPmt->text().toStdString());
    if (check.accepted)
        return true;
    Payment = check.firstPayment;
    showMessage(check.message, window());
    EditPmt->setText(QString::fromStdString(check.boxText));
    focusAndSelect(EditPmt);
    return false;
}

void PayoffCalculator::BtnStopClick()
{
    LblAbort->show();
    *StopRequested = true;
    Q_EMIT stopClicked();
}

void PayoffCalculator::hideAbortNotice()
{
    if (LblAbort->isVisible())
        LblAbort->hide();
}

bool PayoffCalculator::abortNoticeShown() const
{
    return LblAbort->isVisible();
}

void PayoffCalculator::addResultBox(QLineEdit* box, const QString& caption)
{
    box->setAccessibleName(caption);
    resultBoxes_.push_back({ box, caption });
}

void PayoffCalculator::nameResultsByCaption()
{
    for (const ResultBoxName& result : resultBoxes_)
        if (result.box->accessibleName() != result.caption)
            result.box->setAccessibleName(result.caption);
}

void PayoffCalculator::announceResults()
{
    for (const ResultBoxName& result : resultBoxes_)
        result.box->setAccessibleName(QStringLiteral("%1: %2").arg(result.caption, result.box->text().trimmed()));
}

bool PayoffCalculator::runLocked(const std::function<void()>& calculation)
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
    nameResultsByCaption();
    Q_EMIT runStarted();
    *StopRequested = false;

    calculation();
    if (!self)
        return false;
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
    announceResults();
    Q_EMIT runFinished();
    return true;
}

std::optional<PayoffResult> PayoffCalculator::runPayoff(
    const PayoffInputs& inputs, const std::function<void(const PayoffRun&)>& report)
{
    QPointer<PayoffCalculator> self(this);
    const std::shared_ptr<bool> stop = StopRequested;
    const PayoffResult result = RunPayoff(
        inputs,
        [self, &report](const PayoffRun& run) {
            if (self)
                report(run);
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

void PayoffCalculator::offerDetails(const DetailsRequest& request)
{
    lastCompletedRun_ = request;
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
