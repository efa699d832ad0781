/*
 * Turns a planner outcome into CSV text: a header row, then one record per schedule month. The
 * header's column set is fixed first and each row is filled in the same order, so every row has
 * the header's width. The extra-payment column is decided once for the whole file by
 * ScheduleHasExtras, and ExtraInMonth fills it month by month. Debt columns follow the order of
 * outcome.Debts, each named through its ListIndex into plan.Debts.
 */
#include "engine/PlanScheduleCsv.h"

#include "engine/CsvText.h"
#include "engine/DebtFields.h"
#include "engine/YearMonthText.h"

#include <algorithm>
#include <vector>

namespace quenlow {

bool ScheduleHasExtras(const PlanOutcome& outcome)
{
    return std::any_of(outcome.ExtraByMonth.begin(), outcome.ExtraByMonth.end(), [](std::int64_t cents) { return cents != 0; });
}

// Plan months count from 1, so month 3 reads ExtraByMonth[2]; month 0 or less, or a month past the
// stored extras, gives 0.
std::int64_t ExtraInMonth(const PlanOutcome& outcome, int month)
{
    const auto index = static_cast<std::size_t>(month - 1);
    return month >= 1 && index < outcome.ExtraByMonth.size() ? outcome.ExtraByMonth[index] : 0;
}

std::string PlanScheduleCsv(const DebtPlan& plan, const PlanOutcome& outcome)
{
    const bool extras = ScheduleHasExtras(outcome);
    std::vector<std::string> fields{"Month", "Date"};
    if (extras)
        fields.push_back("Extra payment");
    // The header's debt order must match the place order used for the cells below, or names and
    // figures would not line up.
    for (const DebtOutcome& debt : outcome.Debts) {
        const std::string& name = plan.Debts[debt.ListIndex].Name;
        fields.push_back(name + " payment");
        fields.push_back(name + " interest");
        fields.push_back(name + " balance");
    }
    fields.insert(fields.end(), {"Total payment", "Total interest", "Total balance"});
    std::string text = CsvRecord(fields);

    // The cell is looked up by month and by place, its position in outcome.Debts, not by list
    // index.
    for (int month = 1; month <= outcome.ScheduleMonths; ++month) {
        fields = {std::to_string(month), YearMonthText(PlanMonthDate(plan.Start, month))};
        if (extras)
            fields.push_back(CentsText(ExtraInMonth(outcome, month)));
        PlanCell total;
        for (std::size_t place = 0; place < outcome.Debts.size(); ++place) {
            const PlanCell& cell = outcome.Cell(month, place);
            fields.push_back(CentsText(cell.PaymentCents));
            fields.push_back(CentsText(cell.InterestCents));
            fields.push_back(CentsText(cell.BalanceCents));
            total.PaymentCents += cell.PaymentCents;
            total.InterestCents += cell.InterestCents;
            total.BalanceCents += cell.BalanceCents;
        }
        // The totals are sums across debts within this month.
        fields.push_back(CentsText(total.PaymentCents));
        fields.push_back(CentsText(total.InterestCents));
        fields.push_back(CentsText(total.BalanceCents));
        text += CsvRecord(fields);
    }
    return text;
}

}  // namespace quenlow
