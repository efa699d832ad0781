// Schedule text for spreadsheets.
#include "engine/ScheduleCsv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quenlow {
namespace {

constexpr const char* ColumnNames[] = { "Balance", "Payment", "Interest", "Principal", "New Balance" };
constexpr const char* RowEnd = "\r\n";

void appendMonth(std::string& text, const ScheduleMonth* month)
{
    if (!month) {
        text += ",,,,,";
        return;
    }
    for (double amount : { month->balance, month->payment, month->interest, month->principal, month->newBalance }) {
        text += ',';
        text += PlainMoney(amount);
    }
}

}  // namespace

std::string PlainMoney(double amount)
{
    const std::int64_t cents = std::llround(amount * 100.0);
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += char('0' + magnitude % 100 / 10);
    text += char('0' + magnitude % 10);
    return text;
}

std::string ScheduleCsv(std::span<const CsvRun> runs)
{
    std::string text = "Month";
    std::size_t longest = 0;
    for (const CsvRun& run : runs) {
        for (const char* name : ColumnNames) {
            text += ',';
            text += name;
            if (!run.title.empty())
                text += " (" + run.title + ")";
        }
        longest = std::max(longest, run.schedule->months.size());
    }
    text += RowEnd;
    for (std::size_t i = 0; i < longest; ++i) {
        text += std::to_string(i + 1);
        for (const CsvRun& run : runs)
            appendMonth(text, i < run.schedule->months.size() ? &run.schedule->months[i] : nullptr);
        text += RowEnd;
    }
    return text;
}

}  // namespace quenlow
