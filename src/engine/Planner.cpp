// The debt planner's month loop, its orders, the baseline and the comparisons (rule in Planner.h).
#include "engine/Planner.h"

#include "engine/PayoffRun.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quenlow {
namespace {

double dollars(std::int64_t cents)
{
    return static_cast<double>(cents) / 100.0;
}

std::int64_t cents(double dollars)
{
    return std::llround(dollars * 100.0);
}

// A payment of `available` toward `owed`: all of it when that covers what is owed to within half
// a cent, so that sums of doubles a hair short of the balance still pay a debt off that month
// instead of leaving a speck of a cent for the next.
double paymentToward(double owed, double available)
{
    return available >= owed - 0.005 ? owed : available;
}

PlanOutcome simulate(std::span<const Debt> debts, std::vector<std::size_t> order, std::int64_t pledgeCents, bool deferred,
                     KeepSchedule keep)
{
    const std::size_t count = order.size();
    PlanOutcome outcome;
    outcome.Debts.resize(count);
    // The payoff run's dollars and rates, so that one debt alone gives its figures exactly.
    std::vector<double> balance(count), minimum(count), rate(count), interestSum(count), paidSum(count);
    double payments = 0.0;
    for (std::size_t place = 0; place < count; ++place) {
        const Debt& debt = debts[order[place]];
        outcome.Debts[place].ListIndex = order[place];
        balance[place] = dollars(debt.BalanceCents);
        minimum[place] = dollars(debt.MinimumPaymentCents);
        rate[place] = MonthlyRateFor(static_cast<double>(debt.AprHundredths) / 100.0);
        payments += dollars(debt.MonthlyPaymentCents);
    }
    outcome.Order = std::move(order);
    const double fullBudget = payments + dollars(pledgeCents);

    // The places of the debts not yet paid off, in plan order; the first is the target.
    std::vector<std::size_t> unpaid(count);
    std::iota(unpaid.begin(), unpaid.end(), std::size_t{0});
    std::vector<PlanCell> cells(count);
    std::vector<double> paid(count);
    for (int month = 1; month <= MaxPlanMonths && !unpaid.empty(); ++month) {
        std::fill(cells.begin(), cells.end(), PlanCell{});
        std::fill(paid.begin(), paid.end(), 0.0);
        for (std::size_t place : unpaid) {
            const double interest = MonthInterest(balance[place], rate[place]);
            balance[place] += interest;
            interestSum[place] += interest;
            cells[place].InterestCents = cents(interest);
        }
        double left = deferred && month == 1 ? payments : fullBudget;
        const auto pay = [&](std::size_t place, double amount) {
            balance[place] -= amount;
            left -= amount;
            paid[place] += amount;
        };
        for (std::size_t i = 1; i < unpaid.size(); ++i)
            pay(unpaid[i], paymentToward(balance[unpaid[i]], minimum[unpaid[i]]));
        for (std::size_t i = 0; i < unpaid.size() && left > 0.0; ++i)
            if (balance[unpaid[i]] > 0.0)
                pay(unpaid[i], paymentToward(balance[unpaid[i]], left));

        double owed = 0.0;
        for (std::size_t place : unpaid) {
            paidSum[place] += paid[place];
            cells[place].PaymentCents = cents(paid[place]);
            cells[place].BalanceCents = cents(balance[place]);
            owed += balance[place];
            if (balance[place] == 0.0) {
                outcome.Debts[place].PaidOff = true;
                outcome.Debts[place].PayoffMonth = month;
            }
        }
        std::erase_if(unpaid, [&](std::size_t place) { return balance[place] == 0.0; });
        if (keep == KeepSchedule::Yes) {
            // Paid-off debts keep their empty cells: nothing paid, charged or owed.
            outcome.Schedule.insert(outcome.Schedule.end(), cells.begin(), cells.end());
        }
        outcome.ScheduleMonths = month;
        if (unpaid.empty()) {
            outcome.PaysOff = true;
            outcome.Months = month;
        } else if (owed > fullBudget * (MaxPlanMonths - month)) {
            // Even the whole budget in every month left could not pay what is owed by the last
            // month: the plan never pays off. Stopping here also keeps every figure in range.
            break;
        }
    }

    double totalInterest = 0.0, totalPaid = 0.0;
    for (std::size_t place = 0; place < count; ++place) {
        DebtOutcome& debt = outcome.Debts[place];
        if (!debt.PaidOff)
            continue;
        debt.InterestCents = cents(interestSum[place]);
        debt.PaidCents = cents(paidSum[place]);
        totalInterest += interestSum[place];
        totalPaid += paidSum[place];
    }
    if (outcome.PaysOff) {
        outcome.TotalInterestCents = cents(totalInterest);
        outcome.TotalPaidCents = cents(totalPaid);
    }
    return outcome;
}

}  // namespace

SoloRun RunDebtAlone(const Debt& debt, [[maybe_unused]] YearMonth start, std::int64_t extraCents)
{
    const PlanOutcome outcome = simulate(std::span(&debt, 1), {0}, extraCents, false, KeepSchedule::No);
    return {outcome.PaysOff, outcome.Months, outcome.TotalInterestCents, outcome.TotalPaidCents};
}

namespace {

// The order of `strategy`; `monthsAlone(i)` is debt i's months alone at its own payment (more
// than MaxPlanMonths when it never pays off), asked for only by quick elimination.
template <typename MonthsAlone>
std::vector<std::size_t> orderFor(std::span<const Debt> debts, PlanStrategy strategy, MonthsAlone monthsAlone)
{
    std::vector<std::size_t> order(debts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto sortBy = [&](auto key, auto before) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return before(key(a), key(b)); });
    };
    const std::less<> ascending;
    const std::greater<> descending;
    switch (strategy) {
    case PlanStrategy::HighestApr:
        sortBy([&](std::size_t i) { return debts[i].AprHundredths; }, descending);
        break;
    case PlanStrategy::QuickElimination: {
        std::vector<int> months(debts.size());
        for (std::size_t i = 0; i < debts.size(); ++i)
            months[i] = monthsAlone(i);
        sortBy([&](std::size_t i) { return months[i]; }, ascending);
        break;
    }
    case PlanStrategy::Custom:
        break;
    case PlanStrategy::LowestBalance:
        sortBy([&](std::size_t i) { return debts[i].BalanceCents; }, ascending);
        break;
    case PlanStrategy::HighestBalance:
        sortBy([&](std::size_t i) { return debts[i].BalanceCents; }, descending);
        break;
    case PlanStrategy::LowestPayment:
        sortBy([&](std::size_t i) { return debts[i].MonthlyPaymentCents; }, ascending);
        break;
    case PlanStrategy::HighestPayment:
        sortBy([&](std::size_t i) { return debts[i].MonthlyPaymentCents; }, descending);
        break;
    }
    return order;
}

int monthsOf(const SoloRun& alone)
{
    return alone.PaysOff ? alone.Months : MaxPlanMonths + 1;
}

}  // namespace

std::vector<std::size_t> PlanOrder(std::span<const Debt> debts, PlanStrategy strategy, YearMonth start)
{
    return orderFor(debts, strategy, [&](std::size_t i) { return monthsOf(RunDebtAlone(debts[i], start)); });
}

std::vector<std::size_t> PlanOrder(std::span<const Debt> debts, PlanStrategy strategy, const Baseline& baseline)
{
    return orderFor(debts, strategy, [&](std::size_t i) { return monthsOf(baseline.Debts[i]); });
}

PlanOutcome RunPlan(const DebtPlan& plan, KeepSchedule keep)
{
    return simulate(plan.Debts, PlanOrder(plan.Debts, plan.Strategy, plan.Start), plan.PledgeCents, plan.Deferred, keep);
}

PlanOutcome RunPlan(const DebtPlan& plan, const Baseline& baseline, KeepSchedule keep)
{
    return simulate(plan.Debts, PlanOrder(plan.Debts, plan.Strategy, baseline), plan.PledgeCents, plan.Deferred, keep);
}

Baseline RunBaseline(std::span<const Debt> debts, YearMonth start)
{
    std::vector<SoloRun> alone;
    alone.reserve(debts.size());
    for (const Debt& debt : debts)
        alone.push_back(RunDebtAlone(debt, start));
    return BaselineOf(std::move(alone));
}

Baseline BaselineOf(std::vector<SoloRun> alone)
{
    Baseline baseline;
    baseline.PaysOff = true;
    for (const SoloRun& run : alone) {
        baseline.PaysOff = baseline.PaysOff && run.PaysOff;
        baseline.Months = std::max(baseline.Months, run.Months);
        baseline.TotalInterestCents += run.InterestCents;
        baseline.TotalPaidCents += run.PaidCents;
    }
    baseline.Debts = std::move(alone);
    if (!baseline.PaysOff) {
        baseline.Months = 0;
        baseline.TotalInterestCents = 0;
        baseline.TotalPaidCents = 0;
    }
    return baseline;
}

PlanSaving SavingOf(const PlanOutcome& plan, const Baseline& baseline)
{
    if (!plan.PaysOff || !baseline.PaysOff)
        return {};
    return {true, baseline.TotalInterestCents - plan.TotalInterestCents, baseline.Months - plan.Months};
}

namespace {

template <typename OrderOf>
std::array<StrategyOutcome, AllStrategies.size()> compare(const DebtPlan& plan, OrderOf orderOf)
{
    std::array<StrategyOutcome, AllStrategies.size()> outcomes;
    for (std::size_t i = 0; i < AllStrategies.size(); ++i) {
        const PlanStrategy strategy = AllStrategies[i];
        const PlanOutcome run = simulate(plan.Debts, orderOf(strategy), plan.PledgeCents, plan.Deferred, KeepSchedule::No);
        outcomes[i] = {strategy, run.PaysOff, run.Months, run.TotalInterestCents};
    }
    return outcomes;
}

}  // namespace

std::array<StrategyOutcome, AllStrategies.size()> CompareStrategies(const DebtPlan& plan)
{
    return compare(plan, [&](PlanStrategy strategy) { return PlanOrder(plan.Debts, strategy, plan.Start); });
}

std::array<StrategyOutcome, AllStrategies.size()> CompareStrategies(const DebtPlan& plan, const Baseline& baseline)
{
    return compare(plan, [&](PlanStrategy strategy) { return PlanOrder(plan.Debts, strategy, baseline); });
}

std::array<ExtraPaymentOutcome, AnalysisExtrasCents.size()> AnalyseDebt(const Debt& debt, YearMonth start)
{
    std::array<ExtraPaymentOutcome, AnalysisExtrasCents.size()> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].ExtraCents = AnalysisExtrasCents[i];
        rows[i].Run = RunDebtAlone(debt, start, AnalysisExtrasCents[i]);
        if (rows[0].Run.PaysOff && rows[i].Run.PaysOff) {
            rows[i].SavingKnown = true;
            rows[i].InterestSavedCents = rows[0].Run.InterestCents - rows[i].Run.InterestCents;
            rows[i].MonthsSaved = rows[0].Run.Months - rows[i].Run.Months;
        }
    }
    return rows;
}

// TEMPORARY until the extended rule lands: no minimums-only run, every change applied.
Baseline RunMinimumsOnly(std::span<const Debt> debts, YearMonth start)
{
    return RunBaseline(debts, start);
}

std::vector<bool> ChangesApplied(const DebtPlan& plan, const PlanOutcome&)
{
    return std::vector<bool>(plan.Changes.size(), true);
}

}  // namespace quenlow
