// Money text: amounts and counts as the lessons print them, and money text read back.
// The decimal point is always "." and the thousands separator always ",", in every locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlow {

/// `amount` with exactly two decimals and thousands commas, no blanks, no currency sign:
/// 1234567.891 -> "1,234,567.89", -1234.5 -> "-1,234.50", 999.999 -> "1,000.00".
/// Rounds to the nearest cent; an exact tie on the double's binary value goes away from zero
/// (0.125 -> "0.13"). Commas group integer parts of 4 to 13 digits only, so 1e13 is written
/// "10000000000000.00". An amount that rounds to 0.00 is written without a sign.
std::string MoneyToStr(double amount);

/// MoneyToStr with the dollar sign in front: 1234.5 -> "$1,234.50".
std::string DollarsToStr(double amount);

/// Whole cents as plain text with two decimals, a dot and no thousands separator:
/// 154368 -> "1543.68", 5 -> "0.05", -1250 -> "-12.50".
std::string CentsText(std::int64_t cents);

/// Whole cents as a user reads them: 154368 -> "$1,543.68", 100000000000 -> "$1,000,000,000.00".
std::string DollarsText(std::int64_t cents);

/// `value` in decimal with thousands commas: 999 -> "999", 2147483647 -> "2,147,483,647",
/// -1000 -> "-1,000".
std::string IntToCommaStr(std::int32_t value);

/// The amount `text` spells once every "," and every blank is removed: "1,234.56" -> 1234.56,
/// "1 234" -> 1234, "12,34" -> 1234 (a comma is never a decimal point), "1e3" -> 1000.
/// Never fails. Text that does not begin like a number ("", "$12", "abc", "inf") gives 0.
/// Text that begins like a number and then goes wrong gives the number read up to the first
/// character that cannot belong to it: "12a" -> 12, "1.5x" -> 1.5, "-7q" -> -7.
/// The result is always finite: beyond the double range it is the largest double with the
/// text's sign, and below the smallest it is 0.
double StrToMoney(std::string_view text);

}  // namespace quenlow
