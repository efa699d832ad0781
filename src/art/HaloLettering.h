#pragma once
// White lettering on a light ground reads at a glance when each letter has a dark rim: the halo
// of the picture headers. This is that halo for lettering drawn in device pixels, and for a
// label that keeps its own words and colours.

#include <QColor>

class QImage;
class QLabel;
class QPainter;

namespace quenlow {

// Logical pixels of halo round each letter.
inline constexpr qreal HaloWidth = 1.0;

// Stamps `halo` (the lettering in the halo's colour, in device pixels) round its place, `reach`
// device pixels every way, as a round rim: the far corners of the square would thicken diagonals.
void stampHalo(QPainter& onPicture, const QImage& halo, int reach);

// Draws `label`'s text from now on with a `halo` rim round its letters, its colour, font,
// alignment and wrapping unchanged. The label grows by the halo on every side so that the rim
// is not cut off; its text stays where it was.
void ringLabelLettering(QLabel& label, const QColor& halo);

} // namespace quenlow
