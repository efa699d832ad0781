#pragma once
// Money as every window shows it: the engine's money text (commas, two decimals, any locale)
// turned into a QString, with or without the dollar sign.

#include "engine/MoneyText.h"

#include <QString>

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

}  // namespace quenlow
