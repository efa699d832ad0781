#include "engine/PlanScheduleCsv.h"

#include "engine/CsvText.h"
#include "engine/DebtFields.h"
#include "engine/YearMonthText.h"

#include <vector>

namespace quenlow {

std::string PlanScheduleCsv(const DebtPlan& plan, const PlanOutcome& outcome)
{
    std::vector<std::string> fields{"Month", "Date"};
    for (const DebtOutcome& debt : outcome.Debts) {
        const std::string& name = plan.Debts[debt.ListIndex].Name;
        fields.push_back(name + " payment");
        fields.push_back(name + " interest");
        fields.push_back(name + " balance");
    }
    fields.insert(fields.end(), {"Total payment", "Total interest", "Total balance"});
    std::string text = CsvRecord(fields);

    for (int month = 1; month <= outcome.ScheduleMonths; ++month) {
        fields = {std::to_string(month), YearMonthText(PlanMonthDate(plan.Start, month))};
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
        fields.push_back(CentsText(total.PaymentCents));
        fields.push_back(CentsText(total.InterestCents));
        fields.push_back(CentsText(total.BalanceCents));
        text += CsvRecord(fields);
    }
    return text;
}

}  // namespace quenlow
