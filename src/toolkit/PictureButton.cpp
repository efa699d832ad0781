/*
 * Draws the whole button itself: a black ring when it is the default, then a two-pixel bevel in
 * its colour, lowered while pressed or checked. The picture or caption face goes inside, shifted
 * one pixel when sunken, then the focus mark. Key handling adds Enter as a press where Qt's
 * auto-default does not take it.
 */
#include "toolkit/PictureButton.h"

#include "toolkit/Bevel.h"
#include "toolkit/Colors.h"
#include "toolkit/FocusMark.h"
#include "toolkit/Fonts.h"

#include <QKeyEvent>
#include <QPainter>

namespace quenlow {

PictureButton::PictureButton(const QString& caption, const QColor& color, QWidget* parent)
    : QPushButton(caption, parent), color_(color)
{
}

void PictureButton::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureButton::paintCaptionPicture(QPainter& painter, const QRect& rect, const QString& caption,
    const QColor& color, bool enabled)
{
    // A disabled face ignores `color` and takes silver, so every disabled button looks alike.
    painter.fillRect(rect, enabled ? color : colors::color(colors::Silver));
    painter.setFont(fonts::arial(13, true));
    if (!enabled) {
        // The classic grey picture: an embossed caption, white offset under dark grey.
        painter.setPen(Qt::white);
        // The white copy, one pixel down and right, shows under the grey caption drawn next.
        painter.drawText(rect.translated(1, 1), Qt::AlignCenter, caption);
        painter.setPen(colors::color(colors::Gray));
    } else {
        painter.setPen(Qt::white);
    }
    painter.drawText(rect, Qt::AlignCenter, caption);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect face = rect();
    // A checked button counts as sunken, so a checkable one stays looking pressed.
    const bool sunken = isDown() || isChecked();
    // Outer black ring marks the default button, as on classic dialogs.
    if (isDefault() && isVisible()) {
        face = drawSingleBorder(painter, face);
    }
    face = drawBevel(painter, face, sunken ? Bevel::Lowered : Bevel::Raised, 2, bevelColorsOn(color_));
    // The face moves with the lowered bevel, so the picture looks pushed in.
    if (sunken)
        face.translate(1, 1);
    if (picture_)
        picture_(painter, face, isEnabled());
    else
        paintCaptionPicture(painter, face, text(), color_, isEnabled());
    if (hasFocus())
        drawFocusMark(painter, face, Qt::white);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // In a dialog the button's auto-default already takes Enter; elsewhere it would be lost.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked out so it still counts; Shift or Ctrl
    // with Enter falls through. click() emits pressed, released and clicked, and toggles a
    // checkable button; accepting stops the key reaching the parent.
    if (enter && !autoDefault() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace quenlow
