#pragma once
// A label that reports clicks and double-clicks, for captions that act like links or that move
// the focus to the box beside them.

#include <QLabel>

namespace quenlow {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace quenlow
