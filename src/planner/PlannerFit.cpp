#include "planner/PlannerFit.h"

#include <algorithm>

namespace quenlow {

QRect PlannerOpeningGeometry(const QRect& remembered, const QRect& available, const QSize& minimum)
{
    const QSize room = (available.size() - PlannerFrameAllowance).expandedTo(QSize(0, 0));
    const QSize wanted = remembered.isValid() ? remembered.size() : PlannerDefaultSize;
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);

    // The frame around the window: half the side allowance on each side, the title bar above.
    const int side = PlannerFrameAllowance.width() / 2;
    const int top = PlannerFrameAllowance.height() - side;
    QRect frame(QPoint(0, 0), size + PlannerFrameAllowance);
    if (remembered.isValid())
        frame.moveTopLeft(remembered.topLeft() - QPoint(side, top));
    else
        frame.moveCenter(available.center());
    // Into the area; a window larger than the area keeps its title bar on the screen.
    frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    return QRect(frame.topLeft() + QPoint(side, top), size);
}

}  // namespace quenlow
