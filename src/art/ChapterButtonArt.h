#pragma once
// The face of a chapter button on the contents window: the chapter's number in a ring and its
// title, white on the chapter's header colour.

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace quenlow {

// `enabled` false draws the grey version the toolkit shows for a disabled button.
void paintChapterButton(QPainter& painter, const QRect& rect, int number, const QString& title,
    const QColor& color, bool enabled = true);

} // namespace quenlow
