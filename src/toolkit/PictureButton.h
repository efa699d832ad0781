#pragma once
// A push button that shows a picture instead of a themed face: by default its caption in white
// on its colour, greyed out while disabled. Keyboard: Tab reaches it, the focus mark is drawn
// over its face, and Enter presses it like Space on every window (not only in dialogs). Assistive
// tools read its caption, the words its picture shows.

#include <QColor>
#include <QPushButton>
#include <functional>

namespace quenlow {

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    // Draws the face into `rect`; `enabled` false asks for the grey version.
    using Picture = std::function<void(QPainter& painter, const QRect& rect, bool enabled)>;

    PictureButton(const QString& caption, const QColor& color, QWidget* parent = nullptr);

    void setPicture(Picture picture);
    QColor color() const { return color_; }

    // The standard face: white bold caption centred on `color`, grey when disabled.
    static void paintCaptionPicture(QPainter& painter, const QRect& rect, const QString& caption,
        const QColor& color, bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor color_;
    Picture picture_;
};

} // namespace quenlow
