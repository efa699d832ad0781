#pragma once
// The planner window on the screen it opens on: the size it opens at and where, never larger
// than the screen's available area, whatever size was remembered. Sizes are logical pixels.

#include <QRect>
#include <QSize>

namespace quenlow {

/// The size the planner opens at the first time, where the screen has room for it.
inline constexpr QSize PlannerDefaultSize { 1040, 760 };

/// What a window manager adds around the window: the side borders (width) and the title bar
/// with the bottom border (height). Allowed for before the window is shown and has a frame.
inline constexpr QSize PlannerFrameAllowance { 16, 48 };

/// The window's geometry (without its frame) on a screen whose available area is `available`:
/// the `remembered` geometry, or when it is null the default size in the middle, made small
/// enough for its frame to fit the area (never smaller than `minimum`) and moved into it.
QRect PlannerOpeningGeometry(const QRect& remembered, const QRect& available, const QSize& minimum);

}  // namespace quenlow
