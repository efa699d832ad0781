#pragma once
// A pair of small up and down arrow buttons stacked in one control; it only reports which
// arrow was clicked, the owner keeps the value.

#include <QWidget>

namespace quenlow {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QRect upRect() const;
    QRect downRect() const;

Q_SIGNALS:
    void upClicked();
    void downClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Half { None, Up, Down };
    Half pressed_ = Half::None;
};

} // namespace quenlow
