// The calculators' box rule and first-payment check, with their exact message texts.
#include "engine/CalculatorInput.h"

#include "engine/DecimalText.h"
#include "engine/MoneyRounding.h"

#include <algorithm>

namespace quenlow {
namespace {

// The amount a person means by the box text, before rounding; 0 when it is not a number.
double TypedAmount(std::string_view boxText)
{
    std::string compact;
    compact.reserve(boxText.size());
    for (const char c : boxText) {
        if (c != ' ' && c != ',')
            compact += c;
    }
    std::string_view number = compact;
    if (!number.empty() && number.front() == '$')
        number.remove_prefix(1);
    if (number.empty() || DecimalNumberLength(number) != number.size())
        return 0.0;
    return DecimalNumberValue(number);
}

std::string AprTooHighText(double apr)
{
    return "The Annual Percentage Rate you entered of " + TwoDecimalText(apr)
        + "% is too high.\n\nThe Annual Percentage Rate will automatically be "
        + "adjusted to 30.00%.\n";
}

std::string PaymentTooLowText(std::string_view paymentBoxText, double newPayment)
{
    return "There's a problem with the payment you entered.\n\n$" + std::string(paymentBoxText)
        + " is too low and will never pay off this debt.  It will automatically "
        + "be adjusted to $" + TwoDecimalText(newPayment) + ".";
}

FirstPaymentCheck RaisedPayment(double newPayment, std::string_view quotedBoxText)
{
    return {false, newPayment, TwoDecimalText(newPayment),
            BoxMessage{MessageKind::Error, PaymentTooLowText(quotedBoxText, newPayment)}};
}

}  // namespace

AmountBoxReading ReadAmountBox(std::string_view boxText, bool isAprBox)
{
    // Capped before rounding, so that multiplying by 100 cannot overflow.
    double amount = std::clamp(TypedAmount(boxText), -MaxBoxAmount, MaxBoxAmount);
    amount = RoundToCent(amount);
    if (amount <= 0.0)
        amount = 0.0;  // also turns -0.0 into 0
    amount = std::min(amount, MaxBoxAmount);

    if (isAprBox && amount > MaxApr) {
        return {MaxApr, TwoDecimalText(MaxApr),
                BoxMessage{MessageKind::Information, AprTooHighText(amount)}};
    }
    return {amount, TwoDecimalText(amount), std::nullopt};
}

double MinimumFirstPayment(double apr, double balance)
{
    if (apr > 0.0)
        return Truncate(balance * (apr * 0.01 / 12.0 + 0.001)) + 1.0;
    return 1.0;
}

FirstPaymentCheck CheckFirstPayment(double apr, double balance, double firstPayment,
                                    std::string_view paymentBoxText)
{
    if (apr > 0.0) {
        const double minimum = MinimumFirstPayment(apr, balance);
        if (firstPayment < minimum)
            return RaisedPayment(minimum, paymentBoxText);
    } else if (apr == 0.0 && balance > 0.0 && firstPayment == 0.0) {
        // Thirty-six months; a balance of 18 cents or less would round that to 0.00.
        constexpr double smallestPayment = 0.01;
        return RaisedPayment(std::max(RoundToCent(balance / 36.0), smallestPayment), "0.00");
    }
    return {true, firstPayment, std::string(paymentBoxText), std::nullopt};
}

}  // namespace quenlow
