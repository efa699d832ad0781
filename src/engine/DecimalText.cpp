// Locale-free decimal number text: scanning, conversion and exact two-decimal rounding.
#include "engine/DecimalText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quenlow {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t DigitRunLength(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

// Power of ten of the leading significant digit of a number that from_chars found out of
// range: positive means it overflowed, negative that it underflowed. Saturates, so an
// exponent of any length cannot overflow the count.
long long LeadingDigitPowerOfTen(std::string_view number)
{
    std::size_t pos = (number.front() == '+' || number.front() == '-') ? 1 : 0;
    const std::size_t integerDigits = DigitRunLength(number, pos);
    long long power = 0;
    const std::size_t firstNonZero = number.find_first_not_of('0', pos);
    if (firstNonZero < pos + integerDigits) {
        power = static_cast<long long>(pos + integerDigits - firstNonZero) - 1;
    } else {
        pos += integerDigits;
        if (pos < number.size() && number[pos] == '.') {
            const std::size_t fractionStart = pos + 1;
            const std::size_t fractionDigits = DigitRunLength(number, fractionStart);
            const std::size_t nonZero = number.find_first_not_of('0', fractionStart);
            power = -static_cast<long long>(std::min(nonZero, fractionStart + fractionDigits) - fractionStart) - 1;
        }
    }

    const std::size_t exponentMark = number.find_first_of("eE");
    if (exponentMark == std::string_view::npos)
        return power;
    std::size_t digit = exponentMark + 1;
    const bool negativeExponent = digit < number.size() && number[digit] == '-';
    if (digit < number.size() && (number[digit] == '+' || number[digit] == '-'))
        ++digit;
    constexpr long long saturation = 1'000'000'000;
    long long exponent = 0;
    for (; digit < number.size() && IsDigit(number[digit]); ++digit)
        exponent = std::min(saturation, exponent * 10 + (number[digit] - '0'));
    return power + (negativeExponent ? -exponent : exponent);
}

// Adds one to a string of decimal digits, growing it by a digit when the carry runs out.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::size_t DecimalNumberLength(std::string_view text)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const std::size_t integerDigits = DigitRunLength(text, pos);
    pos += integerDigits;
    std::size_t fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        fractionDigits = DigitRunLength(text, pos + 1);
        if (integerDigits + fractionDigits > 0)
            pos += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return 0;

    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponentPos = pos + 1;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-'))
            ++exponentPos;
        const std::size_t exponentDigits = DigitRunLength(text, exponentPos);
        if (exponentDigits > 0)
            pos = exponentPos + exponentDigits;
    }
    return pos;
}

double DecimalNumberValue(std::string_view number)
{
    if (number.empty())
        return 0.0;
    // from_chars takes a "-" but no "+"; it is locale-independent and exact.
    const std::string_view withoutPlus = number.front() == '+' ? number.substr(1) : number;
    double value = 0.0;
    const std::errc error = std::from_chars(withoutPlus.data(), withoutPlus.data() + withoutPlus.size(),
                                            value, std::chars_format::general).ec;
    if (error == std::errc{})
        return value;
    if (error != std::errc::result_out_of_range)
        return 0.0;
    if (LeadingDigitPowerOfTen(number) < 0)
        return 0.0;
    const double largest = std::numeric_limits<double>::max();
    return number.front() == '-' ? -largest : largest;
}

std::string TwoDecimalText(double amount)
{
    if (std::isnan(amount))
        return "nan";
    if (std::isinf(amount))
        return amount < 0 ? "-inf" : "inf";

    // The significand's last bit is worth 2^(exponent - 53), so this many fraction digits
    // write the magnitude out exactly, with nothing rounded away before the cent is judged.
    const double magnitude = std::fabs(amount);
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int exactFractionDigits = std::max(3, 53 - exponent);

    // 309 integer digits at most, 1126 fraction digits at most (smallest subnormal).
    std::array<char, 1500> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::fixed, exactFractionDigits);
    const std::string_view exact(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t point = exact.find('.');

    // Whole cents as one digit string; the third fraction digit of the exact expansion decides:
    // 5 or more means at or past the halfway point, and a tie goes away from zero.
    std::string cents(exact.substr(0, point));
    cents += exact.substr(point + 1, 2);
    if (exact[point + 3] >= '5')
        IncrementDigits(cents);

    const bool isZero = cents.find_first_not_of('0') == std::string::npos;
    std::string text;
    text.reserve(cents.size() + 2);
    if (amount < 0 && !isZero)
        text += '-';
    text.append(cents, 0, cents.size() - 2);
    text += '.';
    text.append(cents, cents.size() - 2, 2);
    return text;
}

}  // namespace quenlow
