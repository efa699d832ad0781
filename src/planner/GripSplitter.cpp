/*
 * Replaces QSplitter's handles with GripHandle, a silver bar HandleThickness pixels thick with
 * three raised ridges centred on it. The constructor's handle width and the handle's sizeHint both
 * use that thickness.
 */
#include "planner/GripSplitter.h"

#include "toolkit/Bevel.h"
#include "toolkit/Colors.h"

#include <QPainter>
#include <QSplitterHandle>

namespace quenlow {

namespace {

constexpr int HandleThickness = 10;
constexpr int GripLength = 64;
constexpr int GripRidges = 3;
constexpr int RidgePitch = 3;  // a ridge is two pixels high with one between

class GripHandle final : public QSplitterHandle {
public:
    GripHandle(Qt::Orientation orientation, QSplitter* parent)
        : QSplitterHandle(orientation, parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colors::color(colors::Silver));
        // Ridges across the middle of the bar, each a raised bevel one pixel deep.
        const bool across = orientation() == Qt::Vertical;  // the bar lies across the window
        // Three 2-pixel ridges with 1-pixel gaps span 3 × 3 − 1 = 8 pixels. On a 10-pixel bar the
        // first ridge starts at (10 − 8) / 2 = 1, so the ridges sit at 1, 4 and 7.
        const int depth = GripRidges * RidgePitch - 1;
        for (int ridge = 0; ridge < GripRidges; ++ridge) {
            const int offset = ridge * RidgePitch;
            QRect line = across ? QRect((width() - GripLength) / 2, (height() - depth) / 2 + offset, GripLength, 2)
                                : QRect((width() - depth) / 2 + offset, (height() - GripLength) / 2, 2, GripLength);
            drawBevel(painter, line, Bevel::Raised);
        }
    }

    QSize sizeHint() const override
    {
        const QSize hint = QSplitterHandle::sizeHint();
        // Only the thickness is set; the length comes from QSplitterHandle.
        return orientation() == Qt::Vertical ? QSize(hint.width(), HandleThickness) : QSize(HandleThickness, hint.height());
    }
};

}  // namespace

GripSplitter::GripSplitter(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent)
{
    setHandleWidth(HandleThickness);
}

QSplitterHandle* GripSplitter::createHandle()
{
    // QSplitter calls this for every handle it adds.
    return new GripHandle(orientation(), this);
}

}  // namespace quenlow
