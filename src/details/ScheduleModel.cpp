/*
 * Lays out one or two payoff schedules as table rows: a row per month, a subtotal per year and a
 * total. The constructor adds each run's months into yearly and whole-run sums once, in cents;
 * cellText then reads month rows straight from the schedule and subtotal or total rows from those
 * sums. Columns run the month first, then ColumnsPerRun columns for each run.
 */
#include "details/ScheduleModel.h"

#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"

#include <algorithm>
#include <cmath>

namespace quenlow {

namespace {

constexpr int MonthsPerYear = 12;

// Rounded to the cent before any sum, so each subtotal adds the very amounts the month rows show.
std::int64_t cents(double amount)
{
    return std::llround(amount * 100.0);
}

QString money(std::int64_t amountInCents)
{
    return dollarText(double(amountInCents) / 100.0);
}

} // namespace

ScheduleModel::ScheduleModel(std::vector<ScheduleRun> runs, QObject* parent)
    : ScheduleTableModel(runs.size() > 1 ? 11 : 12, parent), runs_(std::move(runs))
{
    std::size_t months = 0;
    for (const ScheduleRun& run : runs_)
        months = std::max(months, run.schedule->months.size());
    // Years round up: 25 months give (25 + 11) / 12 = 3 years.
    const std::size_t years = (months + MonthsPerYear - 1) / MonthsPerYear;

    for (const ScheduleRun& run : runs_) {
        std::vector<Sums> sums(years);
        Sums total;
        for (const ScheduleMonth& month : run.schedule->months) {
            // Month numbers start at 1: months 1–12 fall in year 0 and month 13 in year 1.
            Sums& year = sums[std::size_t(month.number - 1) / MonthsPerYear];
            for (Sums* into : { &year, &total }) {
                into->payment += cents(month.payment);
                into->interest += cents(month.interest);
                into->principal += cents(month.principal);
                // Overwritten every month, so the year and the total end on the last month's
                // balance.
                into->endBalance = cents(month.newBalance);
                into->any = true;
            }
        }
        // A log cut short still totals the whole run.
        if (run.schedule->cut) {
            const PayoffRun& whole = run.schedule->totals;
            total.payment = cents(whole.TotalPaid);
            total.interest = cents(whole.TotalInterest);
            total.principal = cents(whole.PrincipalPaid);
            total.endBalance = cents(whole.Balance);
        }
        yearSums_.push_back(std::move(sums));
        totals_.push_back(total);
    }

    // The lambda holds for months 12, 24, 36 and so on, the ends of the years the sums are kept
    // for.
    setRows(int(months), [](int month) { return month % MonthsPerYear == 0; }, true);
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    // A child index has no columns, so the table stays flat.
    return parent.isValid() ? 0 : 1 + ColumnsPerRun * int(runs_.size());
}

QString ScheduleModel::cellText(const Row& row, int column) const
{
    if (column == 0) {
        switch (row.kind) {
        case RowKind::Month:
            return QString::number(row.first);
        case RowKind::YearSubtotal:
            // Any month from 13 to 24 gives "Year 2".
            return QStringLiteral("Year %1").arg((row.first - 1) / MonthsPerYear + 1);
        case RowKind::Total:
            return QStringLiteral("Total");
        }
    }
    // Column 1 is the first run's first field; column 1 + ColumnsPerRun is the second run's first
    // field.
    const std::size_t run = std::size_t(column - 1) / ColumnsPerRun;
    const int field = (column - 1) % ColumnsPerRun;
    const PayoffSchedule& schedule = *runs_[run].schedule;

    if (row.kind == RowKind::Month) {
        // A run that ended before this month leaves its cells blank.
        if (std::size_t(row.first) > schedule.months.size())
            return {};
        const ScheduleMonth& month = schedule.months[std::size_t(row.first - 1)];
        return money(cents(month.*ScheduleColumns[field].amount));
    }
    const Sums& sums = row.kind == RowKind::Total ? totals_[run] : yearSums_[run][std::size_t(row.first - 1) / MonthsPerYear];
    // A run with no month in this year shows a blank subtotal.
    if (!sums.any)
        return {};
    switch (field) {
    case 1:
        return money(sums.payment);
    case 2:
        return money(sums.interest);
    case 3:
        return money(sums.principal);
    case 4:
        return money(sums.endBalance);
    default:
        // A sum of balances means nothing; the total row counts the payments instead.
        return row.kind == RowKind::Total
            ? QStringLiteral("%1 payments").arg(QString::fromStdString(IntToCommaStr(schedule.totals.PaymentCount)))
            : QString();
    }
}

QString ScheduleModel::headerText(int section, QChar separator) const
{
    if (section == 0)
        return QString::fromLatin1(MonthColumnName);
    const ScheduleRun& run = runs_[std::size_t(section - 1) / ColumnsPerRun];
    const QString name = QString::fromLatin1(ScheduleColumns[(section - 1) % ColumnsPerRun].name);
    // A lone run, or one with no title, shows the bare column name; otherwise the caller's
    // separator goes between the name and the run's title.
    if (runs_.size() < 2 || run.title.isEmpty())
        return name;
    return name + separator + run.title;
}

} // namespace quenlow
