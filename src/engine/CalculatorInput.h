// The calculators' input rules as pure decisions: the amount an APR, balance or payment box
// holds, and whether a first payment can ever pay the debt off. The pages apply the results
// to their boxes, focus and message boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlow {

enum class MessageKind { Information, Error };

/// A message box to show (after the system beep), with '\n' line breaks in its text.
struct BoxMessage {
    MessageKind kind = MessageKind::Information;
    std::string text;
};

/// Outcome of leaving a box. With a message: beep, show it, then focus the box and select all.
struct AmountBoxReading {
    double amount = 0.0;
    std::string boxText;  ///< what the box must show now
    std::optional<BoxMessage> message;
};

/// Amounts typed into boxes are held within a signed 32-bit count of cents.
inline constexpr double MaxBoxAmount = 21474836.47;
/// Ceiling of the APR box, in percent.
inline constexpr double MaxApr = 30.0;

/// Reads a box the way a person means it: blanks, thousands commas and one leading "$" are
/// dropped ("$1,500.50" -> 1500.50, " 2 100 " -> 2100.00); what is left must be a plain decimal
/// number, optionally with an exponent, or the box reads as 0.00 ("12a", "inf", "0x10").
/// The amount is rounded to the cent (ties to even on the double: 0.125 -> 0.12), a negative
/// amount becomes 0, one above MaxBoxAmount becomes MaxBoxAmount. It is written back with two
/// decimals and no commas. In the APR box an amount above 30 becomes 30.00 with an
/// information message; 30.00 itself passes.
AmountBoxReading ReadAmountBox(std::string_view boxText, bool isAprBox);

/// The smallest first payment accepted: Truncate(Balance x (APR x 0.01 / 12 + 0.001)) + 1 at a
/// positive APR (the first month's interest plus 0.1% of the balance, whole dollars, plus a
/// dollar; 17.9% on $2,100.00 gives 34.00), and 1.00 at 0%. Computed in doubles as written,
/// which for a few inputs differs from exact decimals (0.80% on $1,200.00 gives 2.00).
double MinimumFirstPayment(double apr, double balance);

/// Outcome of the first-payment check. Not accepted: show the error message, write boxText
/// into the payment box, focus and select it, and calculate nothing.
struct FirstPaymentCheck {
    bool accepted = true;
    double firstPayment = 0.0;  ///< the payment to use (raised when not accepted)
    std::string boxText;        ///< what the payment box must show now
    std::optional<BoxMessage> message;
};

/// At a positive APR a payment below MinimumFirstPayment is raised to it. At 0% a zero payment
/// on a positive balance becomes Balance / 36 rounded to the cent, but at least 0.01, so that
/// a tiny balance is never "adjusted" to a payment that is still zero. Otherwise accepted.
/// `paymentBoxText` is the payment box's current text, quoted in the message.
FirstPaymentCheck CheckFirstPayment(double apr, double balance, double firstPayment,
                                    std::string_view paymentBoxText);

}  // namespace quenlow
