#pragma once
// What the plans file's tables keep, checked before a value is written and when a file edited by
// hand is read: a debt's added fields (a known minimum rule, a promotion month that exists, rates
// in range) and a plan's changes (a month that exists, an amount in range, a known kind). A value
// the tables refuse is never written, so nothing written is lost on reading it back.

#include "engine/DebtFields.h"

#include <QString>

#include <optional>
#include <string>

namespace quenlow {

/// The first rule of the tables' own that `debt` breaks, in DebtFields' words
/// (`Promo APR "150" is out of range: 0% to 100%`); nothing when it keeps them all. The rules
/// between fields are CheckDebt's.
std::optional<DebtFault> StoredDebtFault(const Debt& debt);

/// Why `change` cannot be in a plan (`the month 13 does not exist`, `an extra payment is more
/// than $0.00`), or an empty string.
std::string ChangeFault(const PlanChange& change);

/// What a user is told of a debt left out of `planName`: which, why, and what it held.
QString DebtLeftOutWords(const QString& planName, const Debt& debt, const std::string& why);

/// What a user is told of a change left out of `planName`: which, why, and what it held.
QString ChangeLeftOutWords(const QString& planName, const PlanChange& change, const std::string& why);

}  // namespace quenlow
