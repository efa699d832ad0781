#pragma once
// The sample table's interest figures: what each example card costs in interest without extra
// money and with $5, $10 and $20 more on every payment, paid the declining (credit card) way and
// the constant (loan) way. Fixed lesson figures, proven equal to RunPayoff's by the tests.

#include <array>

namespace quenlow {

// Extra amount shown on a sample-table page: 0 none, 1 $5, 2 $10, 3 $20.
using ExtraLevel = int;
inline constexpr int ExtraLevelCount = 4;
inline constexpr std::array<int, ExtraLevelCount> ExtraForLevel { 0, 5, 10, 20 };

// One method's interest per example card (card order), by extra level.
using SampleInterest = std::array<std::array<double, ExtraLevelCount>, 5>;

inline constexpr SampleInterest DecliningSampleInterest {{
    { 3936.39, 1935.27, 1299.60, 789.72 },
    { 2487.89, 1763.36, 1381.43, 971.10 },
    { 1444.01, 1004.89, 775.94, 536.40 },
    { 1192.51, 561.98, 376.95, 230.02 },
    { 836.20, 457.79, 318.07, 200.34 },
}};

inline constexpr SampleInterest ConstantSampleInterest {{
    { 1564.17, 1092.62, 849.55, 594.76 },
    { 1100.63, 942.66, 825.83, 663.75 },
    { 744.09, 612.11, 520.91, 402.65 },
    { 883.71, 484.52, 340.68, 216.89 },
    { 572.26, 364.81, 270.78, 180.69 },
}};

// What paying the constant way instead of the declining way saves on the five cards, without
// extra money: the difference of the two base totals, quoted by the lesson text.
inline constexpr double ConstantMethodSavings = 5032.14;

// A method's figures as the table shows them: five cards then the total (the sum of the five,
// in whole cents).
struct SampleTable {
    std::array<double, 6> base {};
    std::array<std::array<double, 6>, ExtraLevelCount> withExtra {};
};
SampleTable LoadSampleTable(const SampleInterest& interest);

} // namespace quenlow
