#pragma once
// A debt's fields as text: reading what a user typed (in a file or a cell) into whole cents and
// hundredths of a percent, the rules each field must keep, and the reason when one does not.
// The debts file, the command line and the planner window all refuse a bad value with these
// words, so a user meets one set of rules wherever they type.
//
// Amounts may be written 1543.68, 1,543.68 or $1,543.68, with at most two decimals (more are
// accepted only when they are zeros); an APR 19.8 or 19.8%. Blanks around a value are ignored.

#include "engine/DebtPlan.h"
#include "engine/MoneyText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlow {

inline constexpr std::int64_t AmountBeyondRange = 1'000'000'000'000'000;  ///< cents
inline constexpr std::int32_t PercentBeyondRange = 100'000'000;          ///< hundredths

enum class DebtField { Name, Apr, Balance, MonthlyPayment, MinimumPayment, Note };

/// The field's column title in a debts file and in messages: "Name", "APR", "Balance",
/// "Monthly payment", "Minimum payment", "Note".
std::string_view DebtFieldTitle(DebtField field);

/// `text` read as an amount in whole cents: "1,543.68" -> 154368, "$12" -> 1200, "-5" -> -500,
/// "12.50" -> 1250, "12.500" -> 1250. Nothing for text that is not an amount ("abc", "12.345",
/// "1,54.3", "", "$"). A whole part of more than 13 digits reads as AmountBeyondRange with the
/// text's sign, so that it is refused as out of range rather than as not an amount.
std::optional<std::int64_t> ReadAmountCents(std::string_view text);

/// `text` read as a percentage in hundredths: "19.8" -> 1980, "19.8%" -> 1980, "0" -> 0.
/// Nothing for text that is not one ("abc", "19.875", "", "%"). A whole part of more than 6
/// digits reads as PercentBeyondRange with the text's sign.
std::optional<std::int32_t> ReadPercentHundredths(std::string_view text);

/// Hundredths of a percent as plain text, without trailing zeros: 1980 -> "19.8", 2100 -> "21",
/// 5 -> "0.05".
std::string PercentText(std::int32_t hundredths);

/// Largest monthly payment, minimum payment or pledge: a payment above the largest balance
/// pays nothing more, and the limit keeps every sum of a plan far inside 64 bits.
inline constexpr std::int64_t MaxMonthlyCents = MaxDebtBalanceCents;

/// Why `text` cannot be the value of `field`, in words a user can act on
/// (`Balance "abc" is not an amount`, `APR "120" is out of range: 0% to 100%`), or an empty
/// string when it can. Blanks around the text are ignored, as the readers ignore them.
/// A blank Minimum payment is allowed: it then equals the monthly payment. A blank Note too.
/// The rules between fields (minimum at most the monthly payment, names unique) are
/// CheckMinimumPayment's and the list's.
std::string CheckDebtField(DebtField field, std::string_view text);

/// Why `minimumCents` cannot go with `monthlyCents`, or an empty string:
/// `Minimum payment "$50.00" is more than the monthly payment "$40.00"`.
std::string CheckMinimumPayment(std::int64_t minimumCents, std::int64_t monthlyCents);

/// `text` without the blanks (spaces and tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

/// The number of characters (code points) of `text`, or nothing when it is not valid UTF-8.
std::optional<std::size_t> Utf8Length(std::string_view text);

}  // namespace quenlow
