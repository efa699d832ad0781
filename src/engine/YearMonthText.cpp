#include "engine/YearMonthText.h"

namespace quenlow {

YearMonth PlanMonthDate(YearMonth start, int month)
{
    const int index = start.Year * 12 + (start.Month - 1) + (month - 1);
    return {index / 12, index % 12 + 1};
}

std::string YearMonthText(YearMonth month)
{
    std::string year = std::to_string(month.Year);
    if (year.size() < 4)
        year.insert(0, 4 - year.size(), '0');
    return year + (month.Month < 10 ? "-0" : "-") + std::to_string(month.Month);
}

std::optional<YearMonth> ReadYearMonth(std::string_view text)
{
    const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    for (std::size_t at : {0, 1, 2, 3, 5, 6})
        if (!digit(at))
            return std::nullopt;
    const int year = std::stoi(std::string(text.substr(0, 4)));
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    if (month < 1 || month > 12)
        return std::nullopt;
    return YearMonth{year, month};
}

int PlanMonthOf(YearMonth start, YearMonth month)
{
    return (month.Year - start.Year) * 12 + (month.Month - start.Month) + 1;
}

}  // namespace quenlow
