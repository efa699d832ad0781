#pragma once
// Fonts by the names the screens are designed with, sized in pixels. "Arial" is drawn with
// Liberation Sans (same metrics); "System" and "MS Sans Serif" with DejaVu Sans.

#include <QFont>

namespace quenlow::fonts {

QFont arial(int pixelSize, bool bold = false, bool underline = false);
QFont system(int pixelSize, bool bold = false, bool underline = false);

} // namespace quenlow::fonts
