#pragma once
// An invisible rectangle that reports mouse movement over it, laid over pictures and graphs.

#include <QWidget>

namespace quenlow {

class HoverRegion : public QWidget {
    Q_OBJECT
public:
    explicit HoverRegion(QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseMoved(const QPoint& position);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
};

} // namespace quenlow
