#include "art/PaintedPicture.h"

#include <QPainter>

namespace quenlow {

PaintedPicture::PaintedPicture(QWidget* parent, const char* name, const QRect& geometry, Painter painter)
    : QWidget(parent), painter_(std::move(painter))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    // Clicks fall through to whatever lies beneath, as they would on a plain image.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PaintedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter_(painter, rect());
}

} // namespace quenlow
