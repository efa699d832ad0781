#pragma once
// The plan chart's colours: a band colour for each debt by its place in the plan, and the
// baseline line's. Neighbouring bands always differ; with more debts than colours they repeat.

#include "toolkit/Colors.h"

#include <QColor>
#include <array>
#include <cstddef>

namespace quenlow {

// Mid-tone colours of the program's palette, ordered so that each differs in hue from the one
// before; none is black, the baseline's colour.
inline constexpr std::array<QRgb, 10> PlanBandPalette{
    colors::DarkBlue, colors::LogoOrange, colors::GraphGreen, colors::AlarmRed, colors::QuizBoxTeal,
    colors::Purple,   colors::BadgeYellow, colors::Brown,     colors::Olive,    colors::Gray,
};

inline QColor PlanBandColor(std::size_t place)
{
    return colors::color(PlanBandPalette[place % PlanBandPalette.size()]);
}

inline QColor PlanBaselineColor()
{
    return colors::color(colors::Black);
}

// The marks along the top of the plot: a change (money in) and a promotional rate ending (a
// warning), each also its own shape.
inline QColor PlanChangeMarkColor()
{
    return colors::color(colors::Green);
}

inline QColor PlanPromoEndMarkColor()
{
    return colors::color(colors::AlarmRed);
}

}  // namespace quenlow
