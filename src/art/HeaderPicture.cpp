#include "art/HeaderPicture.h"

#include "art/HaloLettering.h"
#include "art/Lettering.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quenlow {

namespace {

struct DitherColors {
    QRgb even;  // cells whose column + row is even
    QRgb odd;
    QRgb halo;  // the dark rim round each letter
};

DitherColors colorsOf(HeaderDither dither)
{
    switch (dither) {
    case HeaderDither::OliveOnSilver:
        return { colors::Silver, colors::Olive, colors::OliveHalo };
    case HeaderDither::Greens:
        return { colors::DitherGreenDark, colors::DitherGreenLight, colors::GreenHalo };
    }
    return { colors::Silver, colors::Olive, colors::OliveHalo };
}

constexpr int LetteringPixels = 11; // the header captions' own size
constexpr int SmallestLetteringPixels = 8;
// Logical pixels between the halo and the panel's bevel: beside the lettering, and above and
// below its line.
constexpr qreal SideMargin = 2.0;
constexpr qreal LineMargin = 1.0;
constexpr qreal Halo = HaloWidth;
constexpr qreal DitherCell = 1.0;   // logical size of one dither square

// A length in whole device pixels, never less than one, so that every cell and halo step is
// the same size on screen even at 125% or 150%.
int wholeDevicePixels(qreal logical, qreal scale)
{
    return std::max(1, int(std::lround(logical * scale)));
}

int floorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

QFont fittedFont(const QString& text, const QSizeF& room)
{
    QFont font = fonts::arial(LetteringPixels, true);
    while (font.pixelSize() > SmallestLetteringPixels) {
        const QFontMetricsF metrics(font);
        if (inkWidth(font, text) <= room.width() && metrics.ascent() + metrics.descent() <= room.height())
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// The dither, anchored at the device's origin so that neighbouring panels share one grid.
void fillDither(QImage& image, QPoint deviceOrigin, int cell, const DitherColors& look)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int row = floorDiv(deviceOrigin.y() + y, cell);
        for (int x = 0; x < image.width(); ++x) {
            const int column = floorDiv(deviceOrigin.x() + x, cell);
            line[x] = 0xFF000000 | ((row + column) % 2 == 0 ? look.even : look.odd);
        }
    }
}

QImage letteringIn(const QColor& ink, const QSize& size, QPoint baselineStart, qreal scale, const QFont& font,
    const QString& text)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(baselineStart);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(0, 0), text);
    return image;
}

} // namespace

void paintHeaderPicture(QPainter& painter, const QRect& rect, const QString& text, HeaderDither dither,
    Qt::Alignment alignment)
{
    if (rect.isEmpty())
        return;
    const DitherColors look = colorsOf(dither);

    // The picture is made in device pixels and laid 1:1 onto them. A painter that rotates or
    // shears (no screen does) gets the picture made at scale 1 and stretched.
    const QTransform toDevice = painter.deviceTransform();
    const bool axisAligned = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
    const qreal scale = axisAligned ? toDevice.m11() : 1.0;
    const QRect target = axisAligned ? toDevice.mapRect(QRectF(rect)).toAlignedRect() : QRect(QPoint(0, 0), rect.size());
    const QTransform toPicture = axisAligned ? toDevice * QTransform::fromTranslate(-target.x(), -target.y())
                                             : QTransform::fromTranslate(-rect.x(), -rect.y());

    QImage picture(target.size(), QImage::Format_ARGB32_Premultiplied);
    fillDither(picture, target.topLeft(), wholeDevicePixels(DitherCell, scale), look);

    if (!text.isEmpty()) {
        const QRectF room = QRectF(rect).adjusted(SideMargin + Halo, LineMargin + Halo, -SideMargin - Halo,
            -LineMargin - Halo);
        const QFont font = fittedFont(text, room.size());
        const QFontMetricsF metrics(font);
        const qreal width = metrics.horizontalAdvance(text);
        qreal left = room.center().x() - width / 2;
        if (alignment & Qt::AlignLeft)
            left = room.left();
        else if (alignment & Qt::AlignRight)
            left = room.right() - width;
        // The line is centred as the plain captions beside it are, so the header row shares one baseline.
        const qreal baseline = room.center().y() + (metrics.ascent() - metrics.descent()) / 2;
        // A whole-pixel baseline keeps the stems sharp and the halo even on both sides.
        const QPoint start = toPicture.map(QPointF(left, baseline)).toPoint();

        const QImage halo = letteringIn(colors::color(look.halo), picture.size(), start, scale, font, text);
        const QImage letters = letteringIn(Qt::white, picture.size(), start, scale, font, text);
        QPainter onPicture(&picture);
        stampHalo(onPicture, halo, wholeDevicePixels(Halo, scale));
        onPicture.drawImage(QPoint(0, 0), letters);
    }

    if (axisAligned) {
        picture.setDevicePixelRatio(scale);
        painter.drawImage(toDevice.inverted().map(QPointF(target.topLeft())), picture);
    } else {
        painter.drawImage(QRectF(rect), picture);
    }
}

PanelPicture headerPicture(const QString& text, HeaderDither dither, Qt::Alignment alignment)
{
    return [text, dither, alignment](QPainter& painter, const QRect& rect) {
        paintHeaderPicture(painter, rect, text, dither, alignment);
    };
}

} // namespace quenlow
