#pragma once
// The picture headers of Chapters 4 and 5: white bold lettering with a dark halo on a
// two-colour dither. Drawn in device pixels, so the dither and the halo stay even at any device
// pixel ratio.

#include "toolkit/Panel.h"

#include <QRect>
#include <QString>

class QPainter;

namespace quenlow {

enum class HeaderDither {
    OliveOnSilver, // Chapter 4
    Greens,        // Chapter 5
};

// Fills `rect` with the dither and letters `text` on it: bold, as large as fits with a margin
// (never larger than the header's 11 pixels), its line centred as a plain caption's is;
// `alignment` places it left, centred or right.
void paintHeaderPicture(QPainter& painter, const QRect& rect, const QString& text, HeaderDither dither,
    Qt::Alignment alignment = Qt::AlignCenter);

// The same picture as a header panel's face (PanelStyle::picture).
PanelPicture headerPicture(const QString& text, HeaderDither dither, Qt::Alignment alignment = Qt::AlignCenter);

} // namespace quenlow
