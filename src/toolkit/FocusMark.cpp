#include "toolkit/FocusMark.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace quenlow {

namespace {

constexpr const char* CameByKeyboard = "quenlowFocusCameByKeyboard";

// Notes on the control how its focus last came: by keyboard or otherwise.
class FocusReasonNote final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            watched->setProperty(CameByKeyboard, true);
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            break; // the window is back in front: the focus is where it was
        default:
            watched->setProperty(CameByKeyboard, false);
            break;
        }
        return false;
    }
};

} // namespace

void drawFocusMark(QPainter& painter, const QRect& face, const QColor& color, int inset)
{
    const QRect mark = face.adjusted(inset, inset, -inset - 1, -inset - 1);
    if (mark.width() < 2 || mark.height() < 2)
        return;
    painter.save();
    painter.setPen(QPen(color, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(mark);
    painter.restore();
}

bool isActivationKey(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

void markFocusFromKeyboardOnly(QWidget& control)
{
    control.installEventFilter(new FocusReasonNote(&control));
}

bool showsKeyboardFocusMark(const QWidget& control)
{
    return control.hasFocus() && control.property(CameByKeyboard).toBool();
}

} // namespace quenlow
