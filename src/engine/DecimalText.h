// Locale-free reading and writing of decimal number text: the point is always ".", whatever
// the C locale, the iostream locale or the desktop's regional settings say.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quenlow {

/// Length of the longest prefix of `text` that spells a decimal number, 0 if it does not begin
/// like one. A number is an optional "+" or "-", digits with an optional "." (at least one
/// digit on either side: ".5" and "12." count), then an optional exponent: "e" or "E", an
/// optional sign and at least one digit ("1e" is the number "1" followed by "e").
/// "inf", "nan" and hexadecimal are not numbers here; "0x10" has the number prefix "0".
std::size_t DecimalNumberLength(std::string_view text);

/// The value of a text that DecimalNumberLength accepts whole, correctly rounded to a double
/// however many digits it has. Never infinite: beyond the double range the result is the
/// largest finite double with the text's sign, and below the smallest it is 0.
double DecimalNumberValue(std::string_view number);

/// `amount` with exactly two decimals and no thousands commas: "1234.50", "-0.13".
/// Rounds to the nearest cent; an amount exactly halfway between two cents, judged on the
/// double's exact binary value, goes away from zero (0.125 gives "0.13", while 1.005, whose
/// double lies just below 1.005, gives "1.00"). An amount that rounds to zero carries no
/// sign. Infinities and NaN, which no money figure should be, read "inf", "-inf", "nan".
std::string TwoDecimalText(double amount);

}  // namespace quenlow
