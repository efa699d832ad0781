#pragma once
// A cell of a lesson table: white with black figures, a black border line, its text kept off the
// border. CellGrid's restyle sets other looks.

#include "toolkit/Panel.h"

namespace quenlow {

// Every table keeps its left- and right-aligned figures and names this many pixels off the
// cell's border line, so that a column of amounts never touches the border.
inline constexpr int CellTextMargin = 4;

class TableCell : public Panel {
    Q_OBJECT
public:
    explicit TableCell(QWidget* parent = nullptr, const QString& caption = {});
};

} // namespace quenlow
