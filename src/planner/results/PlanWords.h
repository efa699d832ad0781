#pragma once
// The words a plan's results are told in: calendar months by name, lengths of time in years and
// months, the debt-free line, the totals, what the plan saves against paying each debt on its
// own, and for a plan that never pays off, why and what would. Plain functions of the figures,
// so every sentence can be checked without a window; the window, the printout and the command
// line's summary all say them.

#include "engine/DebtPlan.h"
#include "engine/NeverPaysOff.h"
#include "engine/Planner.h"

#include <QString>
#include <cstdint>

namespace quenlow {

/// "September 2031".
QString MonthName(YearMonth month);

/// The calendar month of plan month `month` (month 1 is `start`): "September 2031".
QString PlanMonthName(YearMonth start, int month);

/// A number of months in years and months, each part only when it is not 0 and singular for 1:
/// 57 -> "4 years 9 months", 13 -> "1 year 1 month", 24 -> "2 years", 11 -> "11 months",
/// 1 -> "1 month", 0 -> "0 months".
QString DurationText(int months);

/// For a plan that starts in `start` and ends in its month `months`:
/// "Debt free in September 2031, in 4 years 9 months".
QString DebtFreeLine(YearMonth start, int months);

/// "Total interest $3,294.04, total paid $10,320.67".
QString TotalsLine(std::int64_t interestCents, std::int64_t paidCents);

/// What the plan does against paying each debt alone at its own payment:
/// "Against paying each debt on its own: $1,570.82 less interest, debt free 3 years 8 months
/// sooner." A plan can also cost more or take longer, and says so. When the baseline never pays
/// off: "Paid each on its own at its own payment, the debts would never all be paid off."
/// Empty when the plan itself never pays off.
QString SavingLine(const PlanOutcome& plan, const Baseline& baseline);

/// The plan against paying only the minimums (`minimums`, RunMinimumsOnly), for a plan that
/// starts in `start`: "Paying only the minimums: debt free in March 2041, $14,210.55 interest;
/// this plan saves $9,876.12 and 9 years 4 months". A plan that saves nothing says so ("this plan
/// saves nothing"), one that costs more or takes longer says that; when the minimums never pay
/// everything off: "Paying only the minimums: never paid off; this plan pays it all off in 4
/// years 9 months". A plan that never pays off itself is compared with nothing.
QString MinimumsOnlyLine(YearMonth start, const PlanOutcome& plan, const Baseline& minimums);

/// A change told in a few words, amounts in whole dollars where they are whole: "$1,200 extra to
/// Visa", "$250.50 extra" (aimed at no debt, or at a debt `plan` no longer has), "pledge money
/// becomes $50 a month".
QString ChangeWords(const PlanChange& change, const DebtPlan& plan);

/// The month a change is dated and the change: "April 2027: $1,200 extra to Visa".
QString ChangeLine(const PlanChange& change, const DebtPlan& plan);

/// The last month of a debt's promotional rate: "Visa's 0% ends".
QString PromoEndWords(const Debt& debt);

/// "This plan never pays off: the payments do not keep up with the interest."
QString NeverPaysOffLine();

/// "Monthly payment that does not cover its interest: Hopeless, $10.00 a month against $20.00
/// of interest." (plural for more than one; the first five named and "and 3 more"). When no
/// single payment falls short: "The monthly budget of $15.00 does not keep up with the interest."
QString ShortfallLine(const DebtPlan& plan, const std::vector<PaymentShortfall>& shortfalls);

/// "Paying $21.00 a month in all, $11.00 more than now, would pay it off: debt free in October
/// 2039, in 12 years 10 months." Or, when nothing would: "Even $10,000,000.00 more a month
/// would not pay it off."
QString SuggestionLine(const DebtPlan& plan, const PledgeSuggestion& suggestion);

/// The lines at the head of a plan's results. A plan that pays off: the debt-free line, the
/// totals and the saving. One that never does: that it never does, the payments that fall short,
/// and the amount that would pay it off (worked out here with the engine's rules). Then, from a
/// plan's worked-out results (PlanResults' HeadlineOf), the comparison with paying only the
/// minimums.
struct PlanHeadline {
    QString DebtFree;
    QString Totals;
    QString Saving;
    QString MinimumsOnly;  ///< MinimumsOnlyLine; empty from the figures alone
};
PlanHeadline HeadlineOf(const DebtPlan& plan, const PlanOutcome& outcome, const Baseline& baseline,
                        const std::vector<PaymentShortfall>& shortfalls, const PledgeSuggestion& suggestion);

}  // namespace quenlow
