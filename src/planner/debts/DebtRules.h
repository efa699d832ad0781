#pragma once
// The rules a debt keeps in the planner, in the engine's words (DebtFields): each field's own
// rule, a minimum payment at most the monthly payment, and a name no other debt of the plan
// has. The table and the debt form ask here; "add to my plan" asks the engine's PrepareToJoin,
// so a user meets one set of reasons wherever they type.

#include "engine/DebtFields.h"

#include <QString>

#include <optional>
#include <vector>

namespace quenlow {

/// The five fields the planner shows, in its column order.
inline constexpr DebtField ShownDebtFields[] = { DebtField::Name, DebtField::Apr, DebtField::Balance,
    DebtField::MonthlyPayment, DebtField::MinimumPayment };

/// The field as the user edits it: the name, "19.8", "1543.68".
QString DebtFieldText(const Debt& debt, DebtField field);

/// The field as the user reads it: the name, "19.8%", "$1,543.68".
QString DebtFieldDisplay(const Debt& debt, DebtField field);

/// Reads `text` into `field` of `debt`; false, with `problem` set and `debt` unchanged, when the
/// text breaks the field's own rule. A blank minimum payment is the monthly payment.
bool ReadDebtField(Debt& debt, DebtField field, const QString& text, QString& problem);

/// `debt` with `field` read from `text`; nothing, with `problem` set, when the text breaks a rule
/// of the field or of the debt as a whole (`debt` is debt `row` of `debts`; -1 for a new one).
/// A blank minimum payment is the monthly payment.
std::optional<Debt> DebtWithField(const std::vector<Debt>& debts, int row, Debt debt, DebtField field,
    const QString& text, QString& problem);

}  // namespace quenlow
