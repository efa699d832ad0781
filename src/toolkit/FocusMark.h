#pragma once
// What every control the keyboard can reach shares: the focus mark, a dotted rectangle just
// inside the face, so the focus looks the same wherever it goes, and the keys that act on it.

#include <QColor>
#include <QRect>

class QKeyEvent;
class QPainter;
class QWidget;

namespace quenlow {

// Draws the mark `inset` pixels inside `face`, in `color` (white on dark faces, black on light).
void drawFocusMark(QPainter& painter, const QRect& face, const QColor& color, int inset = 2);

// Enter (either key) or Space: what acts on a drawn control that has the keyboard, as a click.
bool isActivationKey(const QKeyEvent& event);

// A control whose mark shows only when the keyboard brought the focus (Tab, Shift+Tab, a
// shortcut): the focus a window gives its control when it opens, or a click, shows none. A
// window coming back to the front keeps what its control showed before.
void markFocusFromKeyboardOnly(QWidget& control);
// Whether `control` shows its focus mark now, under that rule.
bool showsKeyboardFocusMark(const QWidget& control);

} // namespace quenlow
