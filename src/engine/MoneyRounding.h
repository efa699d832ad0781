// The three rounding steps every money figure goes through, on IEEE doubles.
#pragma once

#include <cmath>

namespace quenlow {

/// Nearest whole number; an exact tie on the double's own value goes to the even neighbour
/// (12.5 -> 12, 37.5 -> 38). Written out instead of std::nearbyint so that the result cannot
/// depend on the floating-point environment's current rounding mode.
inline double RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for every finite double
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

/// Round to the cent as multiply, round, multiply: RoundHalfEven(value x 100) x 0.01.
/// The result is a double near a whole number of cents, not an exact decimal; the lesson
/// figures depend on exactly this sequence of double operations.
inline double RoundToCent(double value)
{
    return RoundHalfEven(value * 100.0) * 0.01;
}

/// Drop the fraction toward zero.
inline double Truncate(double value)
{
    return std::trunc(value);
}

}  // namespace quenlow
