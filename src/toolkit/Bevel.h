#pragma once
// Drawing of the classic 3-D bevels and borders shared by panels, cells and buttons.

#include <QRect>

class QPainter;

namespace quenlow {

enum class Bevel { None, Raised, Lowered };

// Draws `width` rings of a bevel just inside `rect` and returns the rectangle left inside it.
QRect drawBevel(QPainter& painter, QRect rect, Bevel bevel, int width = 1);
// A single-line black border; returns the inside.
QRect drawSingleBorder(QPainter& painter, QRect rect);

} // namespace quenlow
