#pragma once
// Money as every window shows it: the engine's money text (commas, two decimals, any locale)
// turned into a QString, with or without the dollar sign; whole cents and an APR's hundredths
// of a percent written the one way the planner, its printout and the command line show them.

#include "engine/DebtFields.h"
#include "engine/MoneyText.h"

#include <QString>

#include <cstdint>

namespace quenlow {

/// 1234.5 -> "$1,234.50".
inline QString dollarText(double amount)
{
    return QString::fromStdString(DollarsToStr(amount));
}

/// 1234.5 -> "1,234.50", for cells and boxes whose caption or column already says dollars.
inline QString amountText(double amount)
{
    return QString::fromStdString(MoneyToStr(amount));
}

/// Whole cents: 154368 -> "$1,543.68".
inline QString dollarsText(std::int64_t cents)
{
    return QString::fromStdString(DollarsText(cents));
}

/// An APR in hundredths of a percent: 1980 -> "19.8%", 2100 -> "21%", 5 -> "0.05%".
inline QString aprText(std::int32_t hundredths)
{
    return QString::fromStdString(PercentText(hundredths)) + QLatin1Char('%');
}

}  // namespace quenlow
