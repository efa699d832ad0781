// Schedule text for spreadsheets, each field through the RFC 4180 writer.
#include "engine/ScheduleCsv.h"

#include "engine/CsvText.h"
#include "engine/MoneyText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quenlow {
namespace {

constexpr const char* RowEnd = "\r\n";

// A run's five cells of one month, or five empty ones once the run has ended.
void appendMonth(std::vector<std::string>& fields, const ScheduleMonth* month)
{
    for (const ScheduleColumn& column : ScheduleColumns)
        fields.push_back(month ? PlainMoney(month->*column.amount) : std::string());
}

}  // namespace

std::string PlainMoney(double amount)
{
    return CentsText(std::llround(amount * 100.0));
}

std::string ScheduleCsv(std::span<const CsvRun> runs)
{
    std::vector<std::string> fields { MonthColumnName };
    std::size_t longest = 0;
    for (const CsvRun& run : runs) {
        for (const ScheduleColumn& column : ScheduleColumns)
            fields.push_back(run.title.empty() ? std::string(column.name) : column.name + (" (" + run.title + ")"));
        longest = std::max(longest, run.schedule->months.size());
    }
    std::string text = CsvRecord(fields, RowEnd);
    for (std::size_t i = 0; i < longest; ++i) {
        fields.clear();
        fields.push_back(std::to_string(i + 1));
        for (const CsvRun& run : runs)
            appendMonth(fields, i < run.schedule->months.size() ? &run.schedule->months[i] : nullptr);
        text += CsvRecord(fields, RowEnd);
    }
    return text;
}

}  // namespace quenlow
