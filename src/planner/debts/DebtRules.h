#pragma once
// The rules a debt keeps in the planner, in the engine's words (DebtFields): each field's own
// rule, a minimum payment at most the monthly payment (and a monthly payment at least the first
// month's minimum under a percent rule), and a name no other debt of the plan has. The table and
// the debt form ask here; "add to my plan" asks the engine's PrepareToJoin, so a user meets one
// set of reasons wherever they type. Also the words the table tells a debt's terms in.

#include "engine/DebtFields.h"

#include <QString>

#include <optional>
#include <vector>

namespace quenlow {

/// The five fields the planner's table edits in place, in its column order.
inline constexpr DebtField ShownDebtFields[] = { DebtField::Name, DebtField::Apr, DebtField::Balance,
    DebtField::MonthlyPayment, DebtField::MinimumPayment };

/// The field as the user edits it: the name, "19.8", "1543.68", "2027-03".
QString DebtFieldText(const Debt& debt, DebtField field);

/// The field as the user reads it: the name, "19.8%", "$1,543.68"; the minimum under a percent
/// rule in words (MinimumWords).
QString DebtFieldDisplay(const Debt& debt, DebtField field);

/// The minimum payment in words: "$32.00", "2% of the balance, at least $25",
/// "1% + interest, at least $25" ("2% of the balance" with no floor).
QString MinimumWords(const Debt& debt);

/// What a debt carries beyond its figures: "0% until March 2027" for a promotion, "fixed" for a
/// fixed payment, both joined by ", ", or empty.
QString TermsWords(const Debt& debt);

/// Reads `text` into `field` of `debt`; false, with `problem` set and `debt` unchanged, when the
/// text breaks the field's own rule. A blank minimum payment is the monthly payment; a blank
/// minimum floor is none. Promo APR, Promo until, Minimum percent and Minimum floor are read
/// here; whether their values go together is CheckDebt's to say.
bool ReadDebtField(Debt& debt, DebtField field, const QString& text, QString& problem);

/// Why `field` may not be left blank where the debt's other fields need it, in the debts file's
/// words: "Promo APR is empty: a promotion needs its APR and the last month it applies in", the
/// same of Promo until, "Minimum percent is empty: a percent minimum rule needs it".
QString NeededFieldProblem(DebtField field);

/// Why `debt`'s monthly payment is less than its minimum in the plan's first month under a
/// percent rule, or empty (a fixed minimum is CheckDebt's):
/// `Monthly payment "$30.00" is less than the first month's minimum of $30.20`.
QString FirstMonthMinimumProblem(const Debt& debt, YearMonth start);

/// `debt` with `field` read from `text`; nothing, with `problem` set, when the text breaks a rule
/// of the field or of the debt as a whole (`debt` is debt `row` of `debts`; -1 for a new one; the
/// plan starts in `start`). A blank minimum payment is the monthly payment.
std::optional<Debt> DebtWithField(const std::vector<Debt>& debts, int row, YearMonth start, Debt debt, DebtField field,
    const QString& text, QString& problem);

}  // namespace quenlow
