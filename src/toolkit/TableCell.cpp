#include "toolkit/TableCell.h"

namespace quenlow {

TableCell::TableCell(QWidget* parent, const QString& caption)
    : Panel(parent, PanelStyle { .color = Qt::white, .bevelOuter = Bevel::None, .singleBorder = true,
                        .textColor = Qt::black, .textMargin = CellTextMargin })
{
    setCaption(caption);
}

} // namespace quenlow
