// Counting pixels of a rendered picture: how much of a colour a control shows, and how dark a row
// is (a focus mark is a dotted black line, softened by anti-aliasing).
#pragma once

#include <QImage>
#include <QRect>

namespace quenlow::test {

/// The colour at (x, y), alpha aside.
inline QRgb pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & RGB_MASK;
}

/// Pixels of `area` (the whole image when none) whose colour, alpha aside, is `colour`.
inline int countOf(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += pixel(image, x, y) == colour ? 1 : 0;
    return count;
}

inline int countOf(const QImage& image, QRgb colour)
{
    return countOf(image, image.rect(), colour);
}

/// Pixels of row `y` darker than mid-gray.
inline int darkPixelsInRow(const QImage& image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    return count;
}

}  // namespace quenlow::test
