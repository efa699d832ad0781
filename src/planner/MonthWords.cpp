/*
 * Turns plan months into English calendar words and month counts into years and months.
 */
#include "planner/MonthWords.h"

#include "engine/YearMonthText.h"

#include <QStringList>
#include <array>

namespace quenlow {

namespace {

// English whatever the desktop's language: every other word of the program is English too.
constexpr std::array<const char*, 12> MonthNames{"January", "February", "March", "April", "May", "June", "July",
                                                 "August", "September", "October", "November", "December"};

QString count(int value, const char* one, const char* many)
{
    // Only a value of exactly 1 takes the singular.
    return QStringLiteral("%1 %2").arg(value).arg(QLatin1String(value == 1 ? one : many));
}

}  // namespace

QString MonthAndYear(YearMonth month)
{
    // A month outside 1 to 12 is shown as January instead of reading past the array.
    const int index = (month.Month >= 1 && month.Month <= 12) ? month.Month - 1 : 0;
    return QStringLiteral("%1 %2").arg(QLatin1String(MonthNames[static_cast<std::size_t>(index)])).arg(month.Year);
}

QString PlanMonthWords(YearMonth start, int month)
{
    return MonthAndYear(PlanMonthDate(start, month));
}

QString MonthsSpanWords(int months)
{
    // 57 months give 4 and 9, so "4 years 9 months". 12 gives "1 year" with no month part. 0 gives
    // "0 months", because with no years the month part is kept even at 0.
    const int years = months / 12;
    const int rest = months % 12;
    QStringList parts;
    if (years > 0)
        parts << count(years, "year", "years");
    if (rest > 0 || years == 0)
        parts << count(rest, "month", "months");
    return parts.join(QLatin1Char(' '));
}

}  // namespace quenlow
