#include "Widgets.h"

#include <QLabel>
#include <QPalette>

namespace quenlow {

namespace {
void styleLabel(QLabel* label, const char* name, const QFont& font, const QColor& color)
{
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}
} // namespace

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QPoint& at,
    const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    styleLabel(label, name, font, color);
    label->move(at);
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
