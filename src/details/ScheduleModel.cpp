#include "details/ScheduleModel.h"

#include "engine/MoneyText.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <algorithm>
#include <cmath>

namespace quenlow {

namespace {

constexpr int MonthsPerYear = 12;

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
    : QAbstractTableModel(parent), runs_(std::move(runs))
{
    std::size_t months = 0;
    for (const ScheduleRun& run : runs_)
        months = std::max(months, run.schedule->months.size());
    const std::size_t years = (months + MonthsPerYear - 1) / MonthsPerYear;

    for (const ScheduleRun& run : runs_) {
        std::vector<Sums> sums(years);
        Sums total;
        for (const ScheduleMonth& month : run.schedule->months) {
            Sums& year = sums[std::size_t(month.number - 1) / MonthsPerYear];
            for (Sums* into : { &year, &total }) {
                into->payment += cents(month.payment);
                into->interest += cents(month.interest);
                into->principal += cents(month.principal);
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

    rows_.reserve(months + years + 1);
    for (std::size_t month = 1; month <= months; ++month) {
        rows_.push_back({ RowKind::Month, std::int32_t(month) });
        if (month % MonthsPerYear == 0 || month == months)
            rows_.push_back({ RowKind::YearSubtotal, std::int32_t((month - 1) / MonthsPerYear + 1) });
    }
    rows_.push_back({ RowKind::Total, 0 });
}

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + ColumnsPerRun * int(runs_.size());
}

ScheduleModel::RowKind ScheduleModel::rowKind(int row) const
{
    return rows_[std::size_t(row)].kind;
}

QString ScheduleModel::cellText(const Row& row, int column) const
{
    if (column == 0) {
        switch (row.kind) {
        case RowKind::Month:
            return QString::number(row.number);
        case RowKind::YearSubtotal:
            return QStringLiteral("Year %1").arg(row.number);
        case RowKind::Total:
            return QStringLiteral("Total");
        }
    }
    const std::size_t run = std::size_t(column - 1) / ColumnsPerRun;
    const int field = (column - 1) % ColumnsPerRun;
    const PayoffSchedule& schedule = *runs_[run].schedule;

    if (row.kind == RowKind::Month) {
        if (std::size_t(row.number) > schedule.months.size())
            return {};
        const ScheduleMonth& month = schedule.months[std::size_t(row.number - 1)];
        return money(cents(month.*ScheduleColumns[field].amount));
    }
    const Sums& sums = row.kind == RowKind::Total ? totals_[run] : yearSums_[run][std::size_t(row.number - 1)];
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

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                     : Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        return fonts::arial(runs_.size() > 1 ? 11 : 12, row.kind != RowKind::Month);
    case Qt::BackgroundRole:
        if (row.kind == RowKind::YearSubtotal)
            return colors::color(colors::ButtonLight);
        if (row.kind == RowKind::Total)
            return colors::color(colors::Silver);
        return {};
    case Qt::ForegroundRole:
        return row.kind == RowKind::Month ? QVariant() : QVariant(colors::color(colors::Maroon));
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return QString::fromLatin1(MonthColumnName);
    const ScheduleRun& run = runs_[std::size_t(section - 1) / ColumnsPerRun];
    const QString name = QString::fromLatin1(ScheduleColumns[(section - 1) % ColumnsPerRun].name);
    if (runs_.size() < 2 || run.title.isEmpty())
        return name;
    return name + QLatin1Char('\n') + run.title;
}

} // namespace quenlow
