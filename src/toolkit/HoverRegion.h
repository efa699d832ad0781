#pragma once
// An invisible rectangle that reports mouse movement over it, laid over pictures and graphs.
// A region the keyboard should reach is named with makeKeyboardReachable(): Tab then focuses
// it, and focusing it reports a move to its centre, so the page shows what the mouse would
// show there; the focused region wears the focus mark. A region the keyboard does not reach is
// left out of what assistive tools read: it shows nothing.

#include <QColor>
#include <QWidget>

namespace quenlow {

class HoverRegion : public QWidget {
    Q_OBJECT
public:
    explicit HoverRegion(QWidget* parent = nullptr);

    // Tab (never a click) focuses the region; `name` is what assistive tools read for it and
    // `markColor` the colour of its focus mark over what lies beneath.
    void makeKeyboardReachable(const QString& name, const QColor& markColor = Qt::black);

Q_SIGNALS:
    void mouseMoved(const QPoint& position);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor markColor_ { Qt::black };
};

} // namespace quenlow
