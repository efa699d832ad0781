// Money text: two-decimal amounts and whole numbers with thousands commas, and the reverse.
#include "engine/MoneyText.h"

#include "engine/DecimalText.h"

#include <array>
#include <charconv>

namespace quenlow {
namespace {

// Puts a comma between each group of three of the `digitCount` digits that start at `first`.
std::string GroupThousands(std::string_view text, std::size_t first, std::size_t digitCount)
{
    std::string grouped;
    grouped.reserve(text.size() + digitCount / 3);
    grouped.append(text.substr(0, first));
    for (std::size_t i = 0; i < digitCount; ++i) {
        if (i > 0 && (digitCount - i) % 3 == 0)
            grouped += ',';
        grouped += text[first + i];
    }
    grouped.append(text.substr(first + digitCount));
    return grouped;
}

std::size_t SignLength(std::string_view text)
{
    return !text.empty() && text.front() == '-' ? 1 : 0;
}

}  // namespace

std::string MoneyToStr(double amount)
{
    // Rounding comes first, so 999.999 becomes "1000.00" and then gets its comma.
    const std::string plain = TwoDecimalText(amount);
    const std::size_t point = plain.find('.');
    if (point == std::string::npos)
        return plain;  // "inf" or "nan"
    const std::size_t first = SignLength(plain);
    const std::size_t integerDigits = point - first;
    if (integerDigits < 4 || integerDigits > 13)
        return plain;
    return GroupThousands(plain, first, integerDigits);
}

std::string DollarsToStr(double amount)
{
    std::string text = "$";
    text += MoneyToStr(amount);
    return text;
}

std::string CentsText(std::int64_t cents)
{
    const bool negative = cents < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += char('0' + magnitude % 100 / 10);
    text += char('0' + magnitude % 10);
    return text;
}

std::string DollarsText(std::int64_t cents)
{
    // Exact for every amount a plan can hold (far below 2^53 cents).
    return DollarsToStr(static_cast<double>(cents) / 100.0);
}

std::string IntToCommaStr(std::int32_t value)
{
    std::array<char, 16> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string_view plain(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t first = SignLength(plain);
    return GroupThousands(plain, first, plain.size() - first);
}

double StrToMoney(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (c != ',' && c != ' ')
            compact += c;
    }
    const std::size_t numberLength = DecimalNumberLength(compact);
    if (numberLength == 0)
        return 0.0;
    return DecimalNumberValue(std::string_view(compact).substr(0, numberLength));
}

}  // namespace quenlow
