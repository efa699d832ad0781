/*
 * Both colour setters work on a copy of the widget's palette. The two label makers share
 * styleLabel for name, font and text colour and differ only in sizing: makeLabel moves the label
 * and shrinks it to its text, while makeWrappedLabel gives it a fixed box and wraps inside it.
 */
#include "toolkit/PlainControls.h"

#include <QLabel>
#include <QPalette>

namespace quenlow {

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // Only WindowText changes; every other role keeps what the widget had.
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void setColors(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    // Without autoFillBackground most widgets would not paint the Window colour at all.
    widget->setAutoFillBackground(true);
}

namespace {
void styleLabel(QLabel* label, const char* name, const QFont& font, const QColor& color)
{
    // A null name leaves the object name as it was.
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    setTextColor(label, color);
}
} // namespace

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QPoint& at,
    const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    styleLabel(label, name, font, color);
    label->move(at);
    // Sized after the font is set, so the width fits the text in that font.
    label->adjustSize();
    return label;
}

QLabel* makeWrappedLabel(QWidget* parent, const char* name, const QString& text, const QRect& box,
    const QFont& font, const QColor& color, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    styleLabel(label, name, font, color);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setGeometry(box);
    return label;
}

} // namespace quenlow
