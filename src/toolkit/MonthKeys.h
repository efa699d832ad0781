#pragma once
// The keys that walk a chart's readout through its months: Left and Right one month, Page Up and
// Page Down `pageStep` months, Home the first, End the last. Both month charts (the Details
// window's and the planner's) read their keys here, so they answer them alike.

#include <QKeyEvent>
#include <optional>

namespace quenlow {

/// The month `key` moves the readout to from `month` (the chart keeps it within its months), or
/// nothing for a key that is not one of these.
inline std::optional<int> MonthForKey(int key, int month, int lastMonth, int pageStep)
{
    switch (key) {
    case Qt::Key_Left:
        return month - 1;
    case Qt::Key_Right:
        return month + 1;
    case Qt::Key_PageUp:
        return month - pageStep;
    case Qt::Key_PageDown:
        return month + pageStep;
    case Qt::Key_Home:
        return 1;
    case Qt::Key_End:
        return lastMonth;
    default:
        return std::nullopt;
    }
}

}  // namespace quenlow
