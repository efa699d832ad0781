#include "toolkit/TableCell.h"

namespace quenlow {

TableCell::TableCell(QWidget* parent, const QString& caption)
    : Panel(parent, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None, .singleBorder = true,
                        .textMargin = CellTextMargin })
{
    setCaption(caption);
    applyColors();
}

void TableCell::setHighlighted(bool on)
{
    if (highlighted_ == on)
        return;
    highlighted_ = on;
    applyColors();
}

void TableCell::setHighlightColors(const QColor& background, const QColor& text)
{
    highlightBackground_ = background;
    highlightText_ = text;
    applyColors();
}

void TableCell::setPlainColors(const QColor& background, const QColor& text)
{
    plainBackground_ = background;
    plainText_ = text;
    applyColors();
}

void TableCell::applyColors()
{
    setColor(highlighted_ ? highlightBackground_ : plainBackground_);
    setTextColor(highlighted_ ? highlightText_ : plainText_);
}

} // namespace quenlow
