#pragma once
// The colours the screens are painted with, named once.

#include <QColor>
#include <QRgb>

namespace quenlow::colors {

inline constexpr QRgb Black = 0x000000;
inline constexpr QRgb White = 0xFFFFFF;
inline constexpr QRgb Maroon = 0x800000;
inline constexpr QRgb Green = 0x008000;
inline constexpr QRgb Olive = 0x808000;
inline constexpr QRgb Navy = 0x000080;
inline constexpr QRgb Purple = 0x800080;
inline constexpr QRgb Teal = 0x008080;
inline constexpr QRgb Gray = 0x808080;
inline constexpr QRgb Silver = 0xC0C0C0;
inline constexpr QRgb Red = 0xFF0000;
inline constexpr QRgb Yellow = 0xFFFF00;
inline constexpr QRgb Blue = 0x0000FF;
inline constexpr QRgb Brown = 0x804000;      // the page area behind every lesson page
inline constexpr QRgb DarkTeal = 0x004040;
inline constexpr QRgb SlateTeal = 0x408080;  // the page counter's panels
inline constexpr QRgb DarkBlue = 0x004080;
inline constexpr QRgb DeepMaroon = 0x400000;  // Chapter 1's header
inline constexpr QRgb ButtonShadow = 0x808080;
inline constexpr QRgb ButtonHighlight = 0xFFFFFF;
inline constexpr QRgb ButtonLight = 0xDFDFDF;
inline constexpr QRgb ButtonDarkShadow = 0x404040;

// The payoff calculators.
inline constexpr QRgb ResultTeal = 0x007B7B;   // Chapter 2's result panel
inline constexpr QRgb WhyRed = 0x860000;       // the panel that points to the next chapter
inline constexpr QRgb WhyYellow = 0xFFFFA4;    // its lettering
inline constexpr QRgb AbortYellow = 0xFFFFB0;  // "Calculation Aborted by User"

// The dithered picture headers: Chapter 4's olive on silver, Chapter 5's two greens, and the
// dark halos that keep their white lettering readable on the dither.
inline constexpr QRgb DitherGreenDark = 0x006000;
inline constexpr QRgb DitherGreenLight = 0x00A040;
inline constexpr QRgb OliveHalo = 0x303000;
inline constexpr QRgb GreenHalo = 0x002000;
// The same halo for white lettering straight on silver (the contents window's prompt, the
// update notice's heading).
inline constexpr QRgb SilverHalo = 0x404040;

// Chapter 1: the quiz's captions and number boxes, and the emphasised words of its page on
// the state of credit-card debt.
inline constexpr QRgb QuizCaptionBlue = 0x016B9E;
inline constexpr QRgb QuizBoxTeal = 0x0396AF;
inline constexpr QRgb AlarmRed = 0xC40000;
inline constexpr QRgb HiddenCostGray = 0x848484;

// Chapter 9: the planner's orange logo and the yellow of its price badge.
inline constexpr QRgb LogoOrange = 0xFF8C00;
inline constexpr QRgb LogoOrangeLight = 0xFFC860;
inline constexpr QRgb LogoOrangeDeep = 0x9A4400;
inline constexpr QRgb BadgeYellow = 0xFCF061;

// Chapter 6's graphs; the interest graph's panel is also Chapter 9's header colour, the time
// graph's Chapter 6's own.
inline constexpr QRgb Midnight = 0x000040;
inline constexpr QRgb GraphGreen = 0x008040;
inline constexpr QRgb Aqua = 0x00FFFF;
inline constexpr QRgb PaleYellow = 0xFFFF80;

// Chapter 8's snowball charts.
inline constexpr QRgb ChartGray = 0xD4D4D4;

inline QColor color(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

} // namespace quenlow::colors
