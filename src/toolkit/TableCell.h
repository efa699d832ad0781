#pragma once
// A cell of a lesson table: white with black figures, or highlighted green with white figures.

#include "toolkit/Colors.h"
#include "toolkit/Panel.h"

namespace quenlow {

// Every table keeps its left- and right-aligned figures and names this many pixels off the
// cell's border line, so that a column of amounts never touches the border.
inline constexpr int CellTextMargin = 4;

class TableCell : public Panel {
    Q_OBJECT
public:
    explicit TableCell(QWidget* parent = nullptr, const QString& caption = {});

    bool highlighted() const { return highlighted_; }
    void setHighlighted(bool on);
    // Colours of the highlighted state; the default is green with white figures.
    void setHighlightColors(const QColor& background, const QColor& text);
    void setPlainColors(const QColor& background, const QColor& text);

private:
    void applyColors();

    bool highlighted_ = false;
    QColor plainBackground_ = Qt::white;
    QColor plainText_ = Qt::black;
    QColor highlightBackground_ = colors::color(colors::Green);
    QColor highlightText_ = Qt::white;
};

} // namespace quenlow
