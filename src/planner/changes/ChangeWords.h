#pragma once
// A plan's changes in words: each as one line of the Changes list ("April 2027: $1,200 extra to
// Visa", "From June 2027: pledge $250 a month"), what marks one that changes nothing, and the
// rules the Add/Edit form keeps, with the reason in the debt form's style when one is broken.

#include "engine/DebtPlan.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace quenlow {

/// Whole dollars without cents, else with them: 120000 -> "$1,200", 25050 -> "$250.50".
QString ChangeAmountText(std::int64_t cents);

/// The change in words. An extra aimed at a name none of `debts` has reads as aimed at no debt.
QString ChangeText(const PlanChange& change, std::span<const Debt> debts);

/// Why a change changes nothing, from where its month falls against a plan starting in `start`:
/// " (before the plan starts: changes nothing)", " (in the start month: changes nothing)" (a
/// pledge change there: the plan's own pledge is that month's) or
/// " (after the plan ends: changes nothing)".
QString ChangesNothingText(const PlanChange& change, YearMonth start);

/// The part of the form a broken rule is about.
enum class ChangePart { Month, Amount };

struct ChangeFault {
    ChangePart Part = ChangePart::Amount;
    QString Message;
};

/// The amount typed for a change of `kind`, or why it cannot be one:
/// `Amount "0" is out of range: more than $0.00, at most $10,000,000.00` (an extra),
/// `Amount "-5" is out of range: $0.00 to $10,000,000.00` (a pledge), `Amount "abc" is not an
/// amount`.
std::optional<ChangeFault> ReadChangeAmount(ChangeKind kind, const QString& text, std::int64_t& cents);

/// The first rule `change` breaks in a plan starting in `start`: its amount's range, and a
/// pledge change dated in or before the start month. Nothing when it keeps them all.
std::optional<ChangeFault> CheckChange(const PlanChange& change, YearMonth start);

}  // namespace quenlow
