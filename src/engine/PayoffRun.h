// One payoff run: its inputs, its state and totals, and the arithmetic of a single month.
// Kept inline so that RunPayoff and the benchmark's bare loop share one copy of the formulas.
#pragma once

#include "engine/MoneyRounding.h"

#include <cstdint>

namespace quenlow {

/// How every payment after the first is set.
enum class PaymentMode {
    Declining,  ///< credit card: the first payment's share of the balance, whole dollars, at least $15
    Constant,   ///< loan: every payment equals the first one
};

/// What a run is started with. RunPayoff works on its own copy, so a box changed during a run
/// only affects the next one.
struct PayoffInputs {
    double Apr = 0.0;           ///< percent, 0.00 to 30.00 (17.9 means 17.9%)
    double Balance = 0.0;       ///< dollars owed at the start, greater than 0
    double FirstPayment = 0.0;  ///< dollars, accepted by CheckFirstPayment
    PaymentMode Mode = PaymentMode::Declining;
    int Extra = 0;              ///< whole dollars added to every payment
};

/// State and running totals of one run, as the calculators show them.
struct PayoffRun {
    double StartBalance = 0.0;
    double Balance = 0.0;         ///< still owed
    double Payment = 0.0;         ///< payment of the month just simulated
    double PaymentRatio = 0.0;    ///< FirstPayment / StartBalance, not rounded
    double MonthlyRate = 0.0;     ///< see MonthlyRateFor
    double Interest = 0.0;        ///< interest of the month just simulated, to the cent
    double PrincipalPaid = 0.0;   ///< sum of (Payment - Interest)
    double TotalInterest = 0.0;
    double TotalPaid = 0.0;
    std::int32_t PaymentCount = 0;  ///< months simulated
    int Years = 0;                  ///< PaymentCount div 12
    int Months = 0;                 ///< PaymentCount mod 12
    double AveragePayment = 0.0;    ///< Truncate(TotalPaid / PaymentCount x 100) x 0.01
    int Progress = 0;               ///< percent of StartBalance repaid, 0 to 100
};

/// Smallest payment of a Declining run before Extra, except the last one that clears the balance.
inline constexpr double DecliningPaymentFloor = 15.0;

/// Round(APR x (1/12) x 100000) x 0.0000001: the monthly percentage rate rounded to five
/// decimals, as a fraction. 17.9 -> 0.0149167, 19.8 -> 0.0165, 12.9 -> 0.01075, 0 -> 0.
inline double MonthlyRateFor(double apr)
{
    return RoundHalfEven(apr * (1.0 / 12.0) * 100000.0) * 0.0000001;
}

/// A run reset for `inputs`: nothing paid yet, the ratio and rate taken once.
inline PayoffRun StartRun(const PayoffInputs& inputs)
{
    PayoffRun run;
    run.StartBalance = inputs.Balance;
    run.Balance = inputs.Balance;
    run.PaymentRatio = inputs.FirstPayment / inputs.Balance;
    run.MonthlyRate = MonthlyRateFor(inputs.Apr);
    return run;
}

/// Payment before Extra for every month after the first. Declining: Round(Balance x ratio) on
/// the balance the previous month left, before this month's interest, at least $15.
inline double ScheduledPayment(const PayoffRun& run, const PayoffInputs& inputs)
{
    if (inputs.Mode == PaymentMode::Constant)
        return inputs.FirstPayment;
    const double payment = RoundHalfEven(run.Balance * run.PaymentRatio);
    return payment < DecliningPaymentFloor ? DecliningPaymentFloor : payment;
}

/// Interest = Round(Balance x MonthlyRate x 100) x 0.01: a month's interest, to the cent.
inline double MonthInterest(double balance, double monthlyRate)
{
    return RoundToCent(balance * monthlyRate);
}

/// What one month does to one debt.
struct MonthStep {
    double Interest = 0.0;  ///< charged this month, to the cent
    double Payment = 0.0;   ///< what was taken off: the payment asked, at most what was owed
    double Balance = 0.0;   ///< owed at the month's end
};

/// The month arithmetic every run shares (the calculators, the month log, the 0% paths, the
/// snowball and the planner): interest to the cent is added, then the payment, never more than
/// what is then owed (so the last month leaves exactly 0), is taken off.
inline MonthStep StepMonth(double balance, double monthlyRate, double payment)
{
    MonthStep step;
    step.Interest = MonthInterest(balance, monthlyRate);
    const double owed = balance + step.Interest;
    step.Payment = payment >= owed ? owed : payment;
    step.Balance = owed - step.Payment;
    return step;
}

/// One month with run.Payment already set (StepMonth), then the totals move.
inline void SimulateMonth(PayoffRun& run)
{
    const MonthStep step = StepMonth(run.Balance, run.MonthlyRate, run.Payment);
    run.Interest = step.Interest;
    run.Payment = step.Payment;
    run.Balance = step.Balance;
    run.PrincipalPaid += run.Payment - run.Interest;
    run.TotalInterest += run.Interest;
    run.TotalPaid += run.Payment;
    run.PaymentCount += 1;
    run.Years = run.PaymentCount / 12;
    run.Months = run.PaymentCount % 12;
    run.AveragePayment = Truncate(run.TotalPaid / run.PaymentCount * 100.0) * 0.01;
}

/// Round(PrincipalPaid x 100 / StartBalance), kept within the gauge's 0 to 100 (a NaN or
/// out-of-range quotient must not reach the int conversion).
inline int RepaidPercent(const PayoffRun& run)
{
    const double percent = RoundHalfEven(run.PrincipalPaid * 100.0 / run.StartBalance);
    if (!(percent > 0.0))
        return 0;
    return percent < 100.0 ? static_cast<int>(percent) : 100;
}

}  // namespace quenlow
