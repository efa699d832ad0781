#include "art/HaloLettering.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quenlow {

namespace {

// The label's text in `ink`, laid out in `box` as the label lays it out, in device pixels.
QImage letteringOf(const QLabel& label, const QRect& box, const QColor& ink, qreal scale)
{
    QImage image((QSizeF(label.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(label.font());
    painter.setPen(ink);
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    painter.drawText(box, int(label.alignment()) | wrap, label.text());
    return image;
}

class HaloPainter final : public QObject {
public:
    HaloPainter(QLabel& label, const QColor& halo, int inset) : QObject(&label), halo_(halo), inset_(inset) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto& label = static_cast<QLabel&>(*watched);
        const qreal scale = label.devicePixelRatioF();
        const QRect box = label.rect().adjusted(inset_, inset_, -inset_, -inset_);
        const QImage halo = letteringOf(label, box, halo_, scale);
        const QImage letters = letteringOf(label, box, label.palette().color(QPalette::WindowText), scale);
        QImage picture(halo.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter onPicture(&picture);
            stampHalo(onPicture, halo, std::max(1, int(std::lround(HaloWidth * scale))));
            onPicture.drawImage(QPoint(0, 0), letters);
        }
        picture.setDevicePixelRatio(scale);
        QPainter painter(&label);
        painter.drawImage(QPoint(0, 0), picture);
        return true;
    }

private:
    QColor halo_;
    int inset_; // the room the label grew by for the rim
};

} // namespace

void stampHalo(QPainter& onPicture, const QImage& halo, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy <= reach * reach + reach)
                onPicture.drawImage(QPoint(dx, dy), halo);
        }
    }
}

void ringLabelLettering(QLabel& label, const QColor& halo)
{
    const int grow = int(std::ceil(HaloWidth));
    label.setGeometry(label.geometry().adjusted(-grow, -grow, grow, grow));
    label.installEventFilter(new HaloPainter(label, halo, grow));
    label.update();
}

} // namespace quenlow
