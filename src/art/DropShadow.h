#pragma once
// Pictures that stand on the page like prints laid on it: a grey shadow below and to the right.

#include "toolkit/Colors.h"

#include <QPainter>
#include <QRect>

namespace quenlow {

inline constexpr int DropShadowOffset = 5;

// Paints the shadow into the lower right of `rect` and returns the part left for the picture.
inline QRect paintDropShadow(QPainter& painter, const QRect& rect)
{
    const QRect face = rect.adjusted(0, 0, -DropShadowOffset, -DropShadowOffset);
    painter.fillRect(face.translated(DropShadowOffset, DropShadowOffset), colors::color(colors::Gray));
    return face;
}

} // namespace quenlow
