#pragma once
// Small helpers that build the plain controls of a screen from table rows.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace quenlow {

// Gives a widget its name, its parent and its place (left, top, width, height).
template<typename W>
W* place(W* widget, const char* name, const QRect& geometry)
{
    if (name)
        widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// A label at (x, y) that sizes itself to its text, or wraps inside `box` when one is given.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QPoint& at,
    const QFont& font, const QColor& color = Qt::black);
// The colour a label or panel-like widget writes its text in.
void setTextColor(QWidget* widget, const QColor& color);
// Text colour and a filled background of its own.
void setColors(QWidget* widget, const QColor& text, const QColor& background);

QLabel* makeWrappedLabel(QWidget* parent, const char* name, const QString& text, const QRect& box,
    const QFont& font, const QColor& color = Qt::black, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

} // namespace quenlow
