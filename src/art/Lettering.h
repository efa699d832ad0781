#pragma once
// Measuring lettering that a picture fits into a box.

#include <QFontMetricsF>
#include <QString>

#include <algorithm>

namespace quenlow {

// The width `text` takes on screen, bold overhangs included: its advance or its ink, whichever
// reaches further, so that a margin measured from it holds.
inline qreal inkWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.boundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.right()) - std::min(qreal(0), ink.left());
}

} // namespace quenlow
