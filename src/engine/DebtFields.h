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

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenlow {

inline constexpr std::int64_t AmountBeyondRange = 1'000'000'000'000'000;  ///< cents
inline constexpr std::int32_t PercentBeyondRange = 100'000'000;          ///< hundredths

enum class DebtField {
    Name, Apr, Balance, MonthlyPayment, MinimumPayment, Note,
    // What a debt may carry besides: a promotional rate, a minimum worked out from the balance,
    // a payment set by contract.
    PromoApr, PromoUntil, MinimumRule, MinimumPercent, MinimumFloor, FixedPayment,
};
inline constexpr std::size_t DebtFieldCount = 12;

/// The field's column title in a debts file and in messages: "Name", "APR", "Balance",
/// "Monthly payment", "Minimum payment", "Note", "Promo APR", "Promo until", "Minimum rule",
/// "Minimum percent", "Minimum floor", "Fixed payment".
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

/// "fixed", "percent" or "percent+interest" in any case (blanks inside ignored) as its rule; a
/// blank is fixed. Nothing for any other text.
std::optional<MinimumRule> ReadMinimumRule(std::string_view text);

/// The rule as a debts file writes it: "fixed", "percent", "percent+interest".
std::string_view MinimumRuleText(MinimumRule rule);

/// "yes" or "no" (also "true" or "false") in any case; a blank is no. Nothing for any other text.
std::optional<bool> ReadYesNo(std::string_view text);

/// Largest monthly payment, minimum payment or pledge: a payment above the largest balance
/// pays nothing more, and the limit keeps every sum of a plan far inside 64 bits.
inline constexpr std::int64_t MaxMonthlyCents = MaxDebtBalanceCents;

/// Why `text` cannot be the value of `field`, in words a user can act on
/// (`Balance "abc" is not an amount`, `APR "120" is out of range: 0% to 100%`), or an empty
/// string when it can. Blanks around the text are ignored, as the readers ignore them.
/// A blank Minimum payment is allowed: it then equals the monthly payment (0 under a percent
/// rule). A blank Note too, and a blank in every field a debt may do without (no promotion, the
/// fixed rule, no Minimum percent or floor, not a fixed payment). The rules between fields are
/// CheckFieldsTogether's, CheckDebt's and the list's.
std::string CheckDebtField(DebtField field, std::string_view text);

/// Why `minimumCents` cannot go with `monthlyCents`, or an empty string:
/// `Minimum payment "$50.00" is more than the monthly payment "$40.00"`.
std::string CheckMinimumPayment(std::int64_t minimumCents, std::int64_t monthlyCents);

/// The value of an amount field (Balance, MonthlyPayment or MinimumPayment) in cents.
std::int64_t DebtAmountCents(const Debt& debt, DebtField field);

/// Reads `text` into `field` of `debt` (blanks at either end dropped; a blank minimum payment is
/// the monthly payment under the fixed rule and 0 under a percent rule, so the rule is read
/// before it; a blank in an optional field is its "none"). Returns why it cannot, leaving `debt` as it was, or an empty string.
std::string ReadDebtField(Debt& debt, DebtField field, std::string_view text);

/// A rule a whole debt breaks: the field to mend and why, in the words above.
struct DebtFault {
    DebtField Field = DebtField::Name;
    std::string Message;

    friend bool operator==(const DebtFault&, const DebtFault&) = default;
};

/// A debt's fields as text, by DebtField: a row of a file or a form before it is read.
using DebtFieldTexts = std::array<std::string_view, DebtFieldCount>;

/// The rules between fields that only the text tells (a blank is not a 0), each as the field to
/// mend, in column order: a Promo APR and a Promo until come together or not at all; a percent
/// rule needs a Minimum percent and a Minimum floor and has no Minimum payment; the fixed rule
/// has neither percent nor floor. Judged only when the Minimum rule's text is a rule.
std::vector<DebtFault> CheckFieldsTogether(const DebtFieldTexts& texts);

/// The first rule `debt` breaks on its own: each field in column order, judged on its value
/// (an amount is quoted as "0.00", an APR as "120"; the Minimum payment under the fixed rule, the
/// Minimum percent and floor under a percent rule, a promotion only with its month), then the
/// payments: under the fixed rule the minimum payment at most the monthly payment (field
/// MinimumPayment), under a percent rule the monthly payment at least the first month's minimum
/// worked out while the promotion runs (field MonthlyPayment: `Monthly payment "$20.00" is less
/// than the first month's minimum of $25.00`). Nothing when it keeps them all.
std::optional<DebtFault> CheckDebt(const Debt& debt);

/// CheckDebt, then the name: `Name "Card" is already used by another debt` when a debt of
/// `debts` other than the one at `row` (-1: a debt not among them) has it.
std::optional<DebtFault> CheckDebtAmong(std::span<const Debt> debts, int row, const Debt& debt);

/// `name` without blanks at either end when no debt of `debts` has it; else "name (2)",
/// "name (3)"... the first one free, the name cut by whole characters so that it stays within
/// MaxDebtNameLength.
std::string FreeDebtName(std::span<const Debt> debts, std::string_view name);

/// A debt from elsewhere (the Details window, the planner's Add) made ready to join the end of
/// `debts`: blanks dropped from either end of its name and note, its rules checked, then a free
/// name given. The fault when it cannot join, `debt` then left with its blanks dropped only.
std::optional<DebtFault> PrepareToJoin(std::span<const Debt> debts, Debt& debt);

/// `text` in double quotes as a message repeats a value, cut short with "..." (on a character
/// boundary) after 40 bytes, so that a runaway cell stays readable.
std::string QuotedValue(std::string_view text);

/// `text` without the blanks (spaces and tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

/// The number of characters (code points) of `text`, or nothing when it is not valid UTF-8.
std::optional<std::size_t> Utf8Length(std::string_view text);

/// The first `count` characters of the UTF-8 `text` (all of it when shorter), never cutting one
/// in two: a debt's name is cut to fit by this one rule wherever it is made.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace quenlow
