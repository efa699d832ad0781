#include "toolkit/Fonts.h"

#include <QStringList>

namespace quenlow::fonts {

namespace {
QFont make(const QStringList& families, int pixelSize, bool bold, bool underline)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
} // namespace

QFont arial(int pixelSize, bool bold, bool underline)
{
    return make(QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("Arial") }, pixelSize, bold, underline);
}

QFont system(int pixelSize, bool bold, bool underline)
{
    return make(QStringList { QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif") }, pixelSize, bold, underline);
}

} // namespace quenlow::fonts
