// A debt's fields read from text, with the rules each keeps and the words for each refusal.
#include "engine/DebtFields.h"

#include "engine/MoneyText.h"
#include "engine/NeverPaysOff.h"
#include "engine/YearMonthText.h"

#include <cstdlib>
#include <utility>

namespace quenlow {
namespace {

// Compares against the ASCII range directly, so no byte of a multibyte UTF-8 character is ever
// taken as a digit.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of `text` from `at` on, moved past; false when there are none.
bool takeDigits(std::string_view text, std::size_t& at, std::string& digits)
{
    // Appends to `digits` without clearing it, so splitNumber clears `group` before each later
    // call. `at` is left on the first non-digit, which the caller then inspects.
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        digits += text[at++];
    return at > start;
}

// A number of the form 1543.68 (or 1,543.68 when `commas`), split into its whole and fraction
// digits; false when `text` is anything else.
bool splitNumber(std::string_view text, bool commas, std::string& whole, std::string& fraction)
{
    // Reads an optional whole part, optional comma groups, then an optional point and fraction,
    // and succeeds only if every byte was used. Trace "1,543.68": whole is "1", the comma loop
    // adds "543" to make "1543", and the point then yields fraction "68" with `at` at the end.
    // Without `commas`, "1,000" stops at the comma and fails the final check.
    std::size_t at = 0;
    std::string group;
    if (takeDigits(text, at, group)) {
        whole = group;
        // Thousands commas only between groups of three, after a first group of one to three.
        if (commas && at < text.size() && text[at] == ',') {
            // A first group such as "1234" before a comma is refused. So is any later group that
            // is not exactly three digits, as in "1,54.3".
            if (group.size() > 3)
                return false;
            while (at < text.size() && text[at] == ',') {
                ++at;
                group.clear();
                if (!takeDigits(text, at, group) || group.size() != 3)
                    return false;
                whole += group;
            }
        }
    }
    // The point needs no digits on either side: ".5" gives an empty whole and fraction "5", and
    // "12." gives whole "12" and no fraction.
    if (at < text.size() && text[at] == '.') {
        ++at;
        takeDigits(text, at, fraction);
    }
    // A lone "." or empty text is used up fully but still fails here, since neither part has a
    // digit.
    return at == text.size() && (!whole.empty() || !fraction.empty());
}

// Whole and fraction digits as a count of 1/100ths, or nothing when more than two decimals are
// not zeros. A whole part longer than `maxWholeDigits` (leading zeros aside) gives `beyond`.
std::optional<std::int64_t> hundredths(std::string whole, std::string_view fraction, std::size_t maxWholeDigits,
                                       std::int64_t beyond)
{
    // Only the first two decimals count and any later decimal must be 0, so "3.1400" reads like
    // "3.14" while "3.141" gives nothing.
    for (std::size_t i = 2; i < fraction.size(); ++i)
        if (fraction[i] != '0')
            return std::nullopt;
    // Leading zeros are dropped before the length test, so "000007" counts as one digit. An
    // all-zero whole part becomes empty and adds 0.
    const std::size_t firstSignificant = whole.find_first_not_of('0');
    whole.erase(0, firstSignificant == std::string::npos ? whole.size() : firstSignificant);
    // Returning `beyond` before any arithmetic keeps the multiply in range: 13 digits times 100
    // plus 99 stays far inside 64 bits.
    if (whole.size() > maxWholeDigits)
        return beyond;
    std::int64_t value = 0;
    for (char c : whole)
        value = value * 10 + (c - '0');
    value *= 100;
    // A single decimal is tenths: "7.5" gives 700 + 50 = 750, while "7.05" gives 700 + 0 + 5 =
    // 705.
    if (!fraction.empty())
        value += 10 * (fraction[0] - '0');
    if (fraction.size() > 1)
        value += fraction[1] - '0';
    return value;
}

// At most this much of a value is repeated in a message, so a runaway cell stays readable.
constexpr std::size_t QuotedBytes = 40;

// `text` in quotes for a message, cut short (on a character boundary) when long.
std::string quoted(std::string_view text)
{
    if (text.size() <= QuotedBytes)
        return '"' + std::string(text) + '"';
    std::size_t cut = QuotedBytes;
    // Steps back while the byte at `cut` is a UTF-8 continuation byte. The cut then falls just
    // before the character that straddles byte 40, and that character is left out whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return '"' + std::string(text.substr(0, cut)) + "...\"";
}

// The rule of an amount field on its value; `shown` is how the value is quoted.
std::string amountProblem(DebtField field, std::int64_t cents, std::string_view shown)
{
    // MaxMonthlyCents is defined as MaxDebtBalanceCents, so the two limits hold the same value,
    // but each field is measured against its own constant.
    const std::int64_t limit = field == DebtField::Balance ? MaxDebtBalanceCents : MaxMonthlyCents;
    // Zero and negatives are refused along with values past the limit. An over-long amount, read
    // as AmountBeyondRange, lands here as out of range rather than as unreadable.
    if (cents <= 0 || cents > limit)
        return std::string(DebtFieldTitle(field)) + ' ' + quoted(shown) + " is out of range: more than $0.00, at most "
            + DollarsText(limit);
    return {};
}

std::string aprProblem(std::int32_t hundredths, std::string_view shown)
{
    // Unlike the minimum percent, 0% is a valid APR. A percent read as PercentBeyondRange is
    // refused here by the upper bound.
    if (hundredths < 0 || hundredths > MaxAprHundredths)
        return "APR " + quoted(shown) + " is out of range: 0% to " + PercentText(MaxAprHundredths) + '%';
    return {};
}

std::string titled(DebtField field, std::string_view shown)
{
    return std::string(DebtFieldTitle(field)) + ' ' + quoted(shown);
}

std::string promoAprProblem(std::int32_t hundredths, std::string_view shown)
{
    if (hundredths < 0 || hundredths > MaxPromoAprHundredths)
        return titled(DebtField::PromoApr, shown) + " is out of range: 0% to " + PercentText(MaxPromoAprHundredths) + '%';
    return {};
}

// A percent rule's share of the balance: at least a hundredth of a percent, at most all of it.
std::string minimumPercentProblem(std::int32_t hundredths, std::string_view shown)
{
    // 10'000 hundredths is 100%. 0 is refused here, although 0 is the value CheckDebt expects
    // under the fixed rule.
    if (hundredths <= 0 || hundredths > 10'000)
        return titled(DebtField::MinimumPercent, shown) + " is out of range: more than 0%, at most 100%";
    return {};
}

std::string floorProblem(std::int64_t cents, std::string_view shown)
{
    // 0 is allowed and means no floor, matching the "(0 for none)" wording of CheckFieldsTogether.
    if (cents < 0 || cents > MaxMonthlyCents)
        return titled(DebtField::MinimumFloor, shown) + " is out of range: $0.00 to " + DollarsText(MaxMonthlyCents);
    return {};
}

// Appended to both promotion messages of CheckFieldsTogether and to CheckDebt's missing-month
// message, so every one of them says what a promotion needs.
const std::string PromotionPair = ": a promotion needs its APR and the last month it applies in";

std::string goesWithPercentRule(DebtField field, std::string_view shown)
{
    return titled(field, shown) + " goes with a percent minimum rule: leave it empty under a fixed rule";
}

std::string goesWithFixedRule(std::string_view shown)
{
    return titled(DebtField::MinimumPayment, shown) + " goes with a fixed minimum rule: leave it empty under a percent rule";
}

std::string lowerCaseWithoutBlanks(std::string_view text)
{
    // Drops spaces and tabs anywhere in the text, not only at the ends, and lowers ASCII letters
    // only: "Percent + Interest" becomes "percent+interest".
    std::string key;
    for (char c : text)
        if (c != ' ' && c != '\t')
            key += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return key;
}

std::string checkAmount(DebtField field, std::string_view text)
{
    // Separates the two refusals: unreadable text gives "is not an amount", while readable text
    // outside the field's range gives amountProblem's message.
    const std::optional<std::int64_t> cents = ReadAmountCents(text);
    if (!cents)
        return std::string(DebtFieldTitle(field)) + ' ' + quoted(text) + " is not an amount";
    return amountProblem(field, *cents, text);
}

bool nameUsedElsewhere(std::span<const Debt> debts, int row, std::string_view name)
{
    // Compares names byte for byte, so "Card" and "card" are different names. A `row` of -1
    // matches no index, so every debt is compared.
    for (std::size_t i = 0; i < debts.size(); ++i)
        if (static_cast<int>(i) != row && debts[i].Name == name)
            return true;
    return false;
}

}  // namespace

std::string_view DebtFieldTitle(DebtField field)
{
    // There is no default case: a value outside the enumerators falls through to the empty title
    // after the switch.
    switch (field) {
    case DebtField::Name:
        return "Name";
    case DebtField::Apr:
        return "APR";
    case DebtField::Balance:
        return "Balance";
    case DebtField::MonthlyPayment:
        return "Monthly payment";
    case DebtField::MinimumPayment:
        return "Minimum payment";
    case DebtField::Note:
        return "Note";
    case DebtField::PromoApr:
        return "Promo APR";
    case DebtField::PromoUntil:
        return "Promo until";
    case DebtField::MinimumRule:
        return "Minimum rule";
    case DebtField::MinimumPercent:
        return "Minimum percent";
    case DebtField::MinimumFloor:
        return "Minimum floor";
    case DebtField::FixedPayment:
        return "Fixed payment";
    }
    return {};
}

std::string QuotedValue(std::string_view text)
{
    return quoted(text);
}

std::string_view TrimBlanks(std::string_view text)
{
    // Only spaces and tabs are blanks, and text made only of them gives an empty view. The result
    // views the caller's text, so it is usable only while that text lives.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    // Trace "  ab ": first is 2 and last is 3, so the view is the two bytes "ab".
    return text.substr(first, last - first + 1);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    // Each step takes one lead byte and then every continuation byte after it, with no check that
    // the text is valid. With count 1, "é!" (a two-byte é) ends with `at` at 2.
    for (std::size_t taken = 0; at < text.size() && taken < count; ++taken) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;  // the continuation bytes of the character just taken
    }
    return text.substr(0, at);
}

std::optional<std::size_t> Utf8Length(std::string_view text)
{
    // Decodes each character to check it and counts one per complete character. Any bad byte makes
    // the result nothing rather than a partial count.
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        if (lead < 0x80) {
            length = 1;
            codePoint = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before any byte past the end is
        // read.
        if (at + length > text.size())
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds its low six bits: 0xC3 0xA9 gives (0x03 << 6) | 0x29 =
            // 0xE9.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8.
        const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
        // The bytes 0xE0 0x80 0x80 decode to 0, which is below 0x800, so they are overlong and
        // refused.
        if (overlong || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
            return std::nullopt;
        at += length;
    }
    return count;
}

std::optional<std::int64_t> ReadAmountCents(std::string_view text)
{
    // The order is trim, minus sign, dollar sign, trim again. So "-$ 12" and "-$12" read, while
    // "$-12" and "- $12" do not, because a blank after the minus is not dropped.
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '$')
        text = TrimBlanks(text.substr(1));
    std::string whole, fraction;
    if (!splitNumber(text, true, whole, fraction))
        return std::nullopt;
    // Trace "-$1,543.68": `negative` is set, splitNumber gives "1543" and "68", hundredths gives
    // 154368, and the result is -154368.
    const std::optional<std::int64_t> cents = hundredths(whole, fraction, 13, AmountBeyondRange);
    if (!cents)
        return std::nullopt;
    // An over-long negative amount comes back as -AmountBeyondRange, which the range checks refuse
    // for being below zero.
    return negative ? -*cents : *cents;
}

std::optional<std::int32_t> ReadPercentHundredths(std::string_view text)
{
    text = TrimBlanks(text);
    // The percent sign is taken from the end before the minus from the front, so "-2.5 %" reads as
    // -250. Commas are not accepted in a percentage.
    if (!text.empty() && text.back() == '%')
        text = TrimBlanks(text.substr(0, text.size() - 1));
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::string whole, fraction;
    if (!splitNumber(text, false, whole, fraction))
        return std::nullopt;
    const std::optional<std::int64_t> value = hundredths(whole, fraction, 6, PercentBeyondRange);
    if (!value)
        return std::nullopt;
    // The cast keeps the value: a 6-digit whole part gives at most 99,999,999 hundredths, and
    // longer ones give PercentBeyondRange, both within 32 bits.
    const auto result = static_cast<std::int32_t>(*value);
    return negative ? -result : result;
}

std::optional<MinimumRule> ReadMinimumRule(std::string_view text)
{
    const std::string key = lowerCaseWithoutBlanks(text);
    // Matches against MinimumRuleText, so reading and writing share one spelling. The empty check
    // comes after the loop because no rule's text is empty.
    for (MinimumRule rule : {MinimumRule::Fixed, MinimumRule::Percent, MinimumRule::PercentPlusInterest})
        if (key == MinimumRuleText(rule))
            return rule;
    if (key.empty())
        return MinimumRule::Fixed;
    return std::nullopt;
}

std::string_view MinimumRuleText(MinimumRule rule)
{
    switch (rule) {
    case MinimumRule::Fixed:
        return "fixed";
    case MinimumRule::Percent:
        return "percent";
    case MinimumRule::PercentPlusInterest:
        return "percent+interest";
    }
    return {};
}

std::optional<bool> ReadYesNo(std::string_view text)
{
    const std::string key = lowerCaseWithoutBlanks(text);
    // Blanks inside are dropped, so "y es" reads as yes. Other words such as "y" or "1" give
    // nothing, and blank text gives false.
    if (key == "yes" || key == "true")
        return true;
    if (key == "no" || key == "false" || key.empty())
        return false;
    return std::nullopt;
}

std::string PercentText(std::int32_t hundredths)
{
    // Drops trailing zeros and then a bare point from CentsText's text: a text of 21.00 loses its
    // zeros, then its point, giving 21.
    std::string text = CentsText(hundredths);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string CheckDebtField(DebtField field, std::string_view text)
{
    // Trimmed here so that a cell of only blanks counts as empty.
    text = TrimBlanks(text);
    const std::string title(DebtFieldTitle(field));
    // Relies on the enumerator order: MinimumPayment and every field from Note on may be blank,
    // while Name, APR, Balance and Monthly payment must be given. A new required field placed
    // after Note would need this test changed.
    const bool optional = field == DebtField::MinimumPayment || field >= DebtField::Note;
    if (text.empty())
        return optional ? std::string() : title + " is empty";
    switch (field) {
    case DebtField::Name: {
        // Length is counted in characters, so a 60-character name of multibyte letters passes even
        // when it is longer than 60 bytes.
        const std::optional<std::size_t> length = Utf8Length(text);
        if (!length)
            return "Name is not valid UTF-8 text";
        if (*length > MaxDebtNameLength)
            return "Name " + quoted(text) + " is longer than " + std::to_string(MaxDebtNameLength) + " characters";
        return {};
    }
    case DebtField::Apr: {
        const std::optional<std::int32_t> apr = ReadPercentHundredths(text);
        if (!apr)
            return "APR " + quoted(text) + " is not a percentage";
        return aprProblem(*apr, text);
    }
    case DebtField::Balance:
    case DebtField::MonthlyPayment:
        return checkAmount(field, text);
    // A typed minimum payment keeps the monthly payment's range, so a typed 0 is refused. Only the
    // blank reaches 0, through ReadDebtField under a percent rule.
    case DebtField::MinimumPayment:
        return checkAmount(field, text);
    case DebtField::Note:
        // A note is checked only as UTF-8; no length limit applies to it here.
        return Utf8Length(text) ? std::string() : "Note is not valid UTF-8 text";
    case DebtField::PromoApr: {
        const std::optional<std::int32_t> apr = ReadPercentHundredths(text);
        return apr ? promoAprProblem(*apr, text) : titled(field, text) + " is not a percentage";
    }
    case DebtField::PromoUntil:
        return ReadYearMonth(text) ? std::string() : titled(field, text) + " is not a month written YYYY-MM, such as 2027-01";
    case DebtField::MinimumRule:
        return ReadMinimumRule(text) ? std::string() : titled(field, text) + " is not fixed, percent or percent+interest";
    case DebtField::MinimumPercent: {
        const std::optional<std::int32_t> percent = ReadPercentHundredths(text);
        return percent ? minimumPercentProblem(*percent, text) : titled(field, text) + " is not a percentage";
    }
    case DebtField::MinimumFloor: {
        const std::optional<std::int64_t> cents = ReadAmountCents(text);
        return cents ? floorProblem(*cents, text) : titled(field, text) + " is not an amount";
    }
    case DebtField::FixedPayment:
        return ReadYesNo(text) ? std::string() : titled(field, text) + " is not yes or no";
    }
    return {};
}

std::vector<DebtFault> CheckFieldsTogether(const DebtFieldTexts& texts)
{
    // Each field's text is trimmed on every use, so a cell of blanks counts as not given. The
    // values themselves are not judged here.
    const auto text = [&](DebtField field) { return TrimBlanks(texts[static_cast<std::size_t>(field)]); };
    const auto given = [&](DebtField field) { return !text(field).empty(); };
    std::vector<DebtFault> faults;
    if (given(DebtField::PromoUntil) && !given(DebtField::PromoApr))
        faults.push_back({DebtField::PromoApr, "Promo APR is empty" + PromotionPair});
    if (given(DebtField::PromoApr) && !given(DebtField::PromoUntil))
        faults.push_back({DebtField::PromoUntil, "Promo until is empty" + PromotionPair});
    // Blank rule text reads as the fixed rule. Text that names no rule leaves only the promotion
    // faults.
    const std::optional<MinimumRule> rule = ReadMinimumRule(text(DebtField::MinimumRule));
    if (!rule)
        return faults;
    if (*rule == MinimumRule::Fixed) {
        for (DebtField field : {DebtField::MinimumPercent, DebtField::MinimumFloor})
            if (given(field))
                faults.push_back({field, goesWithPercentRule(field, text(field))});
    } else {
        if (given(DebtField::MinimumPayment))
            faults.insert(faults.begin(), {DebtField::MinimumPayment, goesWithFixedRule(text(DebtField::MinimumPayment))});
        if (!given(DebtField::MinimumPercent))
            faults.push_back({DebtField::MinimumPercent, "Minimum percent is empty: a percent minimum rule needs it"});
        if (!given(DebtField::MinimumFloor))
            faults.push_back({DebtField::MinimumFloor, "Minimum floor is empty: a percent minimum rule needs it (0 for none)"});
    }
    return faults;
}

std::string CheckMinimumPayment(std::int64_t minimumCents, std::int64_t monthlyCents)
{
    // Equal amounts pass: a minimum of $40.00 with a monthly payment of $40.00 gives no message.
    if (minimumCents <= monthlyCents)
        return {};
    return "Minimum payment \"" + DollarsText(minimumCents) + "\" is more than the monthly payment \""
        + DollarsText(monthlyCents) + '"';
}

std::int64_t DebtAmountCents(const Debt& debt, DebtField field)
{
    // Any field other than Balance or MonthlyPayment yields the minimum payment.
    switch (field) {
    case DebtField::Balance:
        return debt.BalanceCents;
    case DebtField::MonthlyPayment:
        return debt.MonthlyPaymentCents;
    default:
        return debt.MinimumPaymentCents;
    }
}

std::string ReadDebtField(Debt& debt, DebtField field, std::string_view text)
{
    // Validating first makes every dereference below hold and leaves `debt` unchanged on a
    // refusal. Only blank optional fields reach the switch with an empty value.
    std::string problem = CheckDebtField(field, text);
    if (!problem.empty())
        return problem;
    const std::string_view value = TrimBlanks(text);
    switch (field) {
    case DebtField::Name:
        debt.Name = std::string(value);
        break;
    case DebtField::Apr:
        debt.AprHundredths = *ReadPercentHundredths(value);
        break;
    case DebtField::Balance:
        debt.BalanceCents = *ReadAmountCents(value);
        break;
    case DebtField::MonthlyPayment:
        debt.MonthlyPaymentCents = *ReadAmountCents(value);
        break;
    case DebtField::MinimumPayment:
        // Uses the rule already stored in `debt`. Under the fixed rule with a monthly payment of
        // 25000 cents, a blank minimum becomes 25000, so reading the rule after this field would
        // leave a value set by the old rule.
        debt.MinimumPaymentCents = !value.empty() ? *ReadAmountCents(value)
            : debt.Minimum == MinimumRule::Fixed ? debt.MonthlyPaymentCents
                                                  : 0;
        break;
    case DebtField::Note:
        debt.Note = std::string(value);
        break;
    case DebtField::PromoApr:
        debt.PromoAprHundredths = value.empty() ? 0 : *ReadPercentHundredths(value);
        break;
    case DebtField::PromoUntil:
        debt.PromoUntil = value.empty() ? std::nullopt : ReadYearMonth(value);
        break;
    case DebtField::MinimumRule:
        debt.Minimum = *ReadMinimumRule(value);
        break;
    case DebtField::MinimumPercent:
        debt.MinimumPercentHundredths = value.empty() ? 0 : *ReadPercentHundredths(value);
        break;
    case DebtField::MinimumFloor:
        debt.MinimumFloorCents = value.empty() ? 0 : *ReadAmountCents(value);
        break;
    case DebtField::FixedPayment:
        debt.FixedPayment = *ReadYesNo(value);
        break;
    }
    return {};
}

std::optional<DebtFault> CheckDebt(const Debt& debt)
{
    // The values as they are: nothing is written out as text only to be read back.
    const bool fixedRule = debt.Minimum == MinimumRule::Fixed;
    // A Minimum value outside the three rules counts as unknown: its own field gets the refusal,
    // and the minimum payment, percent and floor are not judged against any rule.
    const bool knownRule = fixedRule || debt.Minimum == MinimumRule::Percent || debt.Minimum == MinimumRule::PercentPlusInterest;
    const std::string percentShown = PercentText(debt.MinimumPercentHundredths);
    const std::string floorShown = CentsText(debt.MinimumFloorCents);
    // Every field's message is built before any is looked at, and the first non-empty one in this
    // array's order is returned. Name and Note go through CheckDebtField, which trims them, so a
    // name of only blanks gives "Name is empty".
    const std::pair<DebtField, std::string> fields[] = {
        {DebtField::Name, CheckDebtField(DebtField::Name, debt.Name)},
        {DebtField::Apr, aprProblem(debt.AprHundredths, PercentText(debt.AprHundredths))},
        {DebtField::Balance, amountProblem(DebtField::Balance, debt.BalanceCents, CentsText(debt.BalanceCents))},
        {DebtField::MonthlyPayment,
         amountProblem(DebtField::MonthlyPayment, debt.MonthlyPaymentCents, CentsText(debt.MonthlyPaymentCents))},
        {DebtField::MinimumPayment,
         fixedRule ? amountProblem(DebtField::MinimumPayment, debt.MinimumPaymentCents, CentsText(debt.MinimumPaymentCents))
         : knownRule && debt.MinimumPaymentCents != 0 ? goesWithFixedRule(CentsText(debt.MinimumPaymentCents))
                                                      : std::string()},
        {DebtField::Note, CheckDebtField(DebtField::Note, debt.Note)},
        {DebtField::PromoApr,
         debt.PromoUntil ? promoAprProblem(debt.PromoAprHundredths, PercentText(debt.PromoAprHundredths)) : std::string()},
        {DebtField::PromoUntil,
         !debt.PromoUntil && debt.PromoAprHundredths != 0 ? "Promo until is empty" + PromotionPair : std::string()},
        {DebtField::MinimumRule, knownRule ? std::string() : "Minimum rule is not fixed, percent or percent+interest"},
        {DebtField::MinimumPercent,
         !knownRule ? std::string()
         : fixedRule ? (debt.MinimumPercentHundredths != 0 ? goesWithPercentRule(DebtField::MinimumPercent, percentShown) : std::string())
                     : minimumPercentProblem(debt.MinimumPercentHundredths, percentShown)},
        {DebtField::MinimumFloor,
         !knownRule ? std::string()
         : fixedRule ? (debt.MinimumFloorCents != 0 ? goesWithPercentRule(DebtField::MinimumFloor, floorShown) : std::string())
                     : floorProblem(debt.MinimumFloorCents, floorShown)},
    };
    // Field faults come first: the payment checks below run only when every field passes on its
    // own.
    for (const auto& [field, problem] : fields)
        if (!problem.empty())
            return DebtFault{field, problem};
    if (fixedRule) {
        // Under the fixed rule no first-month minimum is worked out; only the stored minimum is
        // compared with the monthly payment.
        std::string problem = CheckMinimumPayment(debt.MinimumPaymentCents, debt.MonthlyPaymentCents);
        if (!problem.empty())
            return DebtFault{DebtField::MinimumPayment, std::move(problem)};
        return std::nullopt;
    }
    // A plan is made while a promotion runs, so the first month's minimum is the one at the
    // promotional rate when the debt has one.
    const std::int64_t minimum = FirstMonthMinimumCents(debt, debt.PromoUntil.value_or(YearMonth{}));
    // A monthly payment equal to the minimum passes.
    if (debt.MonthlyPaymentCents < minimum)
        return DebtFault{DebtField::MonthlyPayment, "Monthly payment \"" + DollarsText(debt.MonthlyPaymentCents)
                                                        + "\" is less than the first month's minimum of " + DollarsText(minimum)};
    return std::nullopt;
}

std::optional<DebtFault> CheckDebtAmong(std::span<const Debt> debts, int row, const Debt& debt)
{
    // A debt breaking its own rules reports that fault even when its name is also taken, because
    // the name is checked last.
    if (std::optional<DebtFault> fault = CheckDebt(debt))
        return fault;
    if (nameUsedElsewhere(debts, row, debt.Name))
        return DebtFault{DebtField::Name, "Name \"" + debt.Name + "\" is already used by another debt"};
    return std::nullopt;
}

std::string FreeDebtName(std::span<const Debt> debts, std::string_view name)
{
    name = TrimBlanks(name);
    // -1 matches no index, so the trimmed name is compared with every debt's name.
    if (!nameUsedElsewhere(debts, -1, name))
        return std::string(name);
    // At most MaxDebtsInPlan names are taken, so a free number comes within that many tries.
    for (int number = 2;; ++number) {
        const std::string suffix = " (" + std::to_string(number) + ')';
        // The suffix is ASCII, so its byte size equals its character count. A 60-character name
        // gets " (2)" after its first 56 characters, 60 in all, and from " (10)" on the name is
        // cut one character shorter.
        const std::string candidate = std::string(FirstCharacters(name, MaxDebtNameLength - suffix.size())) + suffix;
        if (!nameUsedElsewhere(debts, -1, candidate))
            return candidate;
    }
}

std::optional<DebtFault> PrepareToJoin(std::span<const Debt> debts, Debt& debt)
{
    // Trimming comes before the check so that blanks around a name neither count toward its length
    // nor hinder the search for a free name. CheckDebt only trims its own copy for the test, not
    // the stored values.
    debt.Name = std::string(TrimBlanks(debt.Name));
    debt.Note = std::string(TrimBlanks(debt.Note));
    if (std::optional<DebtFault> fault = CheckDebt(debt))
        return fault;
    // Renaming happens only after the check passes, so on a fault the name is left trimmed but not
    // renamed.
    debt.Name = FreeDebtName(debts, debt.Name);
    return std::nullopt;
}

}  // namespace quenlow
