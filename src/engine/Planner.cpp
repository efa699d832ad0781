// The debt planner's month loop, its orders, the baseline and the comparisons (rule in Planner.h).
#include "engine/Planner.h"

#include "engine/DebtTerms.h"
#include "engine/PayoffRun.h"
#include "engine/YearMonthText.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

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

constexpr std::size_t None = static_cast<std::size_t>(-1);

// The pledge and the one-time extras month by month, worked out once per plan and shared by
// every strategy's run. The tables are indexed by plan month (1 to MaxPlanMonths) and stay empty
// when no change falls within the plan's months, so a plan without changes runs as it always did.
struct PlanMoney {
    std::int64_t Pledge = 0;
    bool Deferred = false;
    std::vector<std::int64_t> PledgeIn;         ///< the pledge of each month
    std::vector<std::int64_t> MostPledgeAfter;  ///< the largest pledge of the months after it
    std::vector<std::int64_t> ExtrasIn;         ///< the one-time extras of each month
    std::vector<std::int64_t> ExtrasAfter;      ///< the extras of the months after it
    struct Aimed {
        int Month = 0;
        std::size_t ListIndex = 0;
        std::int64_t Cents = 0;
    };
    std::vector<Aimed> AimedExtras;  ///< by month, in the user's order within a month

    std::int64_t pledgeIn(int month) const
    {
        // Deferred holds back only the starting pledge: no pledge change falls in month 1.
        if (Deferred && month == 1)
            return 0;
        return PledgeIn.empty() ? Pledge : PledgeIn[static_cast<std::size_t>(month)];
    }
    std::int64_t mostPledgeAfter(int month) const
    {
        return MostPledgeAfter.empty() ? Pledge : MostPledgeAfter[static_cast<std::size_t>(month)];
    }
    std::int64_t extrasIn(int month) const { return ExtrasIn.empty() ? 0 : ExtrasIn[static_cast<std::size_t>(month)]; }
    std::int64_t extrasAfter(int month) const
    {
        return ExtrasAfter.empty() ? 0 : ExtrasAfter[static_cast<std::size_t>(month)];
    }
};

// Whether a change dated plan month `month` falls within the plan's first `last` months: an
// extra from month 1, a pledge change only after the start month.
bool withinPlan(const PlanChange& change, int month, int last)
{
    const int first = change.Kind == ChangeKind::Pledge ? 2 : 1;
    return month >= first && month <= last;
}

PlanMoney moneyOf(const DebtPlan& plan)
{
    PlanMoney money;
    money.Pledge = plan.PledgeCents;
    money.Deferred = plan.Deferred;
    const auto months = static_cast<std::size_t>(MaxPlanMonths) + 1;
    // The pledge each change sets from its month on; a later change of the same month wins.
    std::vector<std::optional<std::int64_t>> pledgeFrom;
    for (std::size_t i = 0; i < plan.Changes.size(); ++i) {
        const PlanChange& change = plan.Changes[i];
        const int month = PlanMonthOf(plan.Start, change.Month);
        if (!withinPlan(change, month, MaxPlanMonths))
            continue;
        const auto at = static_cast<std::size_t>(month);
        if (change.Kind == ChangeKind::Pledge) {
            pledgeFrom.resize(months);
            pledgeFrom[at] = change.AmountCents;
            continue;
        }
        money.ExtrasIn.resize(months, 0);
        money.ExtrasIn[at] += change.AmountCents;
        const auto aimed = std::find_if(plan.Debts.begin(), plan.Debts.end(),
                                        [&](const Debt& debt) { return !change.DebtName.empty() && debt.Name == change.DebtName; });
        if (aimed != plan.Debts.end())
            money.AimedExtras.push_back({month, static_cast<std::size_t>(aimed - plan.Debts.begin()), change.AmountCents});
    }
    std::stable_sort(money.AimedExtras.begin(), money.AimedExtras.end(),
                     [](const PlanMoney::Aimed& a, const PlanMoney::Aimed& b) { return a.Month < b.Month; });
    if (!pledgeFrom.empty()) {
        money.PledgeIn.resize(months, plan.PledgeCents);
        money.MostPledgeAfter.resize(months, 0);
        for (std::size_t month = 2; month < months; ++month)
            money.PledgeIn[month] = pledgeFrom[month].value_or(money.PledgeIn[month - 1]);
        for (std::size_t month = months - 1; month-- > 0;)
            money.MostPledgeAfter[month] = std::max(money.PledgeIn[month + 1], money.MostPledgeAfter[month + 1]);
    }
    if (!money.ExtrasIn.empty()) {
        money.ExtrasAfter.resize(months, 0);
        for (std::size_t month = months - 1; month-- > 0;)
            money.ExtrasAfter[month] = money.ExtrasIn[month + 1] + money.ExtrasAfter[month + 1];
    }
    return money;
}

PlanOutcome simulate(std::span<const Debt> debts, YearMonth start, std::vector<std::size_t> order, const PlanMoney& money,
                     KeepSchedule keep)
{
    const std::size_t count = order.size();
    PlanOutcome outcome;
    outcome.Debts.resize(count);
    // The payoff run's dollars and rates, so that one debt alone gives its figures exactly.
    std::vector<DebtTerms> terms(count);
    std::vector<double> balance(count), charged(count), interestSum(count), paidSum(count);
    std::vector<double> fixedPayment(count);  // a fixed-payment debt's payment; 0 for the others
    std::vector<std::size_t> placeOf(debts.size(), None);
    double payments = 0.0;
    for (std::size_t place = 0; place < count; ++place) {
        const Debt& debt = debts[order[place]];
        outcome.Debts[place].ListIndex = order[place];
        placeOf[order[place]] = place;
        balance[place] = dollars(debt.BalanceCents);
        terms[place] = TermsOf(debt, start);
        if (debt.FixedPayment)
            fixedPayment[place] = dollars(debt.MonthlyPaymentCents);
        payments += dollars(debt.MonthlyPaymentCents);
    }
    outcome.Order = std::move(order);

    // The places of the debts not yet paid off, in plan order.
    std::vector<std::size_t> unpaid(count);
    std::iota(unpaid.begin(), unpaid.end(), std::size_t{0});
    std::vector<PlanCell> cells(count);
    std::vector<double> paid(count);
    std::size_t nextAimed = 0;
    for (int month = 1; month <= MaxPlanMonths && !unpaid.empty(); ++month) {
        std::fill(cells.begin(), cells.end(), PlanCell{});
        std::fill(paid.begin(), paid.end(), 0.0);
        for (std::size_t place : unpaid) {
            const double interest = MonthInterest(balance[place], terms[place].RateIn(month));
            balance[place] += interest;
            charged[place] = interest;
            interestSum[place] += interest;
            cells[place].InterestCents = cents(interest);
        }
        const std::int64_t extrasCents = money.extrasIn(month);
        double left = payments + dollars(money.pledgeIn(month) + extrasCents);
        double extrasLeft = dollars(extrasCents);
        const auto pay = [&](std::size_t place, double amount) {
            balance[place] -= amount;
            left -= amount;
            paid[place] += amount;
        };
        // The target: the first unpaid debt in plan order whose payment is not fixed.
        const auto target = std::find_if(unpaid.begin(), unpaid.end(), [&](std::size_t place) { return fixedPayment[place] == 0.0; });
        const std::size_t targetPlace = target == unpaid.end() ? None : *target;
        // Every other debt its minimum (a fixed-payment debt its payment), in plan order, as long
        // as the month's budget lasts.
        for (std::size_t place : unpaid) {
            if (place == targetPlace)
                continue;
            double due = fixedPayment[place] != 0.0 ? fixedPayment[place] : terms[place].MinimumOn(balance[place], charged[place]);
            if (due > left)
                due = left > 0.0 ? left : 0.0;
            pay(place, paymentToward(balance[place], due));
        }
        // Extras aimed at a debt still owed go to it first, up to its balance.
        for (; nextAimed < money.AimedExtras.size() && money.AimedExtras[nextAimed].Month <= month; ++nextAimed) {
            const PlanMoney::Aimed& aimed = money.AimedExtras[nextAimed];
            const std::size_t place = placeOf[aimed.ListIndex];
            if (place == None || balance[place] <= 0.0 || left <= 0.0)
                continue;
            const double amount = paymentToward(balance[place], std::min(dollars(aimed.Cents), left));
            pay(place, amount);
            extrasLeft -= amount;
        }
        // What is left goes to the target, then on down the plan order, each up to its balance.
        for (std::size_t place : unpaid) {
            if (left <= 0.0)
                break;
            if (fixedPayment[place] == 0.0 && balance[place] > 0.0)
                pay(place, paymentToward(balance[place], left));
        }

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
            // The month's own budget is spent before the extras not aimed at a debt: what is left
            // unspent is theirs first.
            const double unspentExtras = std::max(0.0, std::min(extrasLeft, left));
            outcome.ExtraByMonth.push_back(extrasCents == 0 ? 0 : cents(dollars(extrasCents) - unspentExtras));
        }
        outcome.ScheduleMonths = month;
        if (unpaid.empty()) {
            outcome.PaysOff = true;
            outcome.Months = month;
        } else if (owed > (payments + dollars(money.mostPledgeAfter(month))) * (MaxPlanMonths - month)
                              + dollars(money.extrasAfter(month))) {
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

SoloRun RunDebtAlone(const Debt& debt, YearMonth start, std::int64_t extraCents)
{
    // Alone, a debt is its own target: the extra goes to it, also to a fixed-payment debt (its
    // payment alone is the same either way).
    Debt alone = debt;
    alone.FixedPayment = false;
    PlanMoney money;
    money.Pledge = extraCents;
    const PlanOutcome outcome = simulate(std::span(&alone, 1), start, {0}, money, KeepSchedule::No);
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
    return simulate(plan.Debts, plan.Start, PlanOrder(plan.Debts, plan.Strategy, plan.Start), moneyOf(plan), keep);
}

PlanOutcome RunPlan(const DebtPlan& plan, const Baseline& baseline, KeepSchedule keep)
{
    return simulate(plan.Debts, plan.Start, PlanOrder(plan.Debts, plan.Strategy, baseline), moneyOf(plan), keep);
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
    const PlanMoney money = moneyOf(plan);
    for (std::size_t i = 0; i < AllStrategies.size(); ++i) {
        const PlanStrategy strategy = AllStrategies[i];
        const PlanOutcome run = simulate(plan.Debts, plan.Start, orderOf(strategy), money, KeepSchedule::No);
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

namespace {

// One debt alone paying only its minimum each month (a fixed-payment debt its payment): the
// plan's month arithmetic with no budget to share.
SoloRun minimumsAlone(const Debt& debt, YearMonth start)
{
    const DebtTerms terms = TermsOf(debt, start);
    const double fixed = debt.FixedPayment ? dollars(debt.MonthlyPaymentCents) : 0.0;
    double balance = dollars(debt.BalanceCents);
    double interestSum = 0.0, paidSum = 0.0;
    for (int month = 1; month <= MaxPlanMonths; ++month) {
        const double interest = MonthInterest(balance, terms.RateIn(month));
        balance += interest;
        interestSum += interest;
        const double payment = paymentToward(balance, fixed != 0.0 ? fixed : terms.MinimumOn(balance, interest));
        balance -= payment;
        paidSum += payment;
        if (balance == 0.0)
            return {true, month, cents(interestSum), cents(paidSum)};
    }
    return {};
}

}  // namespace

Baseline RunMinimumsOnly(std::span<const Debt> debts, YearMonth start)
{
    std::vector<SoloRun> alone;
    alone.reserve(debts.size());
    for (const Debt& debt : debts)
        alone.push_back(minimumsAlone(debt, start));
    return BaselineOf(std::move(alone));
}

std::vector<bool> ChangesApplied(const DebtPlan& plan, const PlanOutcome& outcome)
{
    const int last = outcome.PaysOff ? outcome.Months : MaxPlanMonths;
    std::vector<bool> applied;
    applied.reserve(plan.Changes.size());
    for (const PlanChange& change : plan.Changes)
        applied.push_back(withinPlan(change, PlanMonthOf(plan.Start, change.Month), last));
    return applied;
}

}  // namespace quenlow
