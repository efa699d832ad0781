#include "toolkit/Gauge.h"

#include "toolkit/AccessibleControls.h"
#include "toolkit/Bevel.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QPainter>

namespace quenlow {

namespace {

// The sunken well the bar runs in: a grey line on all four sides, so that the gauge keeps its
// right and bottom edges on a white page too, and inside it a dark-over-light bevel.
QRect drawWell(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor line = colors::color(colors::ButtonShadow);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), line);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), line);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), line);
    painter.restore();
    return drawBevel(painter, rect.adjusted(1, 1, -1, -1), Bevel::Lowered, 1,
        BevelColors { .lit = colors::ButtonLight, .shaded = colors::ButtonDarkShadow });
}

// The percentage ringed with `halo` one pixel wide, then in `ink` on top.
void drawRingedText(QPainter& painter, const QRect& box, const QString& text, const QColor& ink, const QColor& halo)
{
    painter.setPen(halo);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                painter.drawText(box.translated(dx, dy), Qt::AlignCenter, text);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent), barColor_(colors::color(colors::Navy))
{
    setFont(fonts::arial(12, true));
    installControlAccessibility();
}

void Gauge::setBarColors(const QColor& bar, const QColor& textOnBar, const QColor& halo)
{
    barColor_ = bar;
    textOnBar_ = textOnBar;
    halo_ = halo;
    update();
}

void Gauge::setProgress(int percent)
{
    percent = qBound(0, percent, 100);
    if (percent == progress_)
        return;
    progress_ = percent;
    update();
}

QString Gauge::text() const
{
    return QStringLiteral("%1%").arg(progress_);
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect inside = drawWell(painter, rect());
    painter.setClipRect(inside);
    QRect filled = inside;
    filled.setWidth(inside.width() * progress_ / 100);
    painter.fillRect(filled, barColor_);

    painter.setFont(font());
    if (halo_.isValid()) {
        // One colour over both parts; the halo melts into a bar of its own colour.
        drawRingedText(painter, inside, text(), textOnBar_, halo_);
        return;
    }
    // The percentage reads black on the empty part and the bar's text colour on the filled part.
    painter.setPen(Qt::black);
    painter.drawText(inside, Qt::AlignCenter, text());
    painter.setClipRect(filled);
    painter.setPen(textOnBar_);
    painter.drawText(inside, Qt::AlignCenter, text());
}

} // namespace quenlow
