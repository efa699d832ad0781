#pragma once
// A fixed picture on a screen (icon, badge): a widget that paints itself with one of the art
// functions and takes no input.

#include <QWidget>
#include <functional>

namespace quenlow {

class PaintedPicture final : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter& painter, const QRect& rect)>;

    PaintedPicture(QWidget* parent, const char* name, const QRect& geometry, Painter painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};

} // namespace quenlow
