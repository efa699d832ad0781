#pragma once
// A bar of a hover graph or chart: a filled rectangle with a single-line border that reports the
// mouse moving over it and the keyboard focus reaching it, and carries the text a readout shows
// for it. The graph lays its bars from a table of place, size and colour and connects both
// signals to the one routine that shows a bar's readout:
//
//     constexpr HoverBarPlace Bars[] = { { "Card1", { 59, 25, 11, 197 }, colors::Teal }, ... };
//     for (const HoverBarPlace& place : Bars) {
//         auto* bar = new HoverBar(graph, place, readoutOf(place.name));
//         connect(bar, &HoverBar::hovered, this, &Graph::showReadout);
//         connect(bar, &HoverBar::focused, this, &Graph::showReadout);
//     }
//
// Only real mouse movement counts: a bar or background that appears under a resting pointer
// (a page turned with the keyboard) reports nothing until the pointer moves.
//
// Keyboard: the bars take the focus with Tab and Shift+Tab (never with a click, so the mouse
// works as on a plain picture), and the arrow keys move it to the next or previous shown bar
// of the same graph, in the order the bars were made. A focused bar wears a dotted outline.

#include <QRect>
#include <QRgb>
#include <QWidget>
#include <span>

namespace quenlow {

struct HoverBarPlace {
    const char* name;  // object name, "Card1"
    QRect geometry;    // on the graph
    QRgb color;
};

class HoverBar final : public QWidget {
    Q_OBJECT
public:
    // `readout` is the text shown for the bar; it is also what assistive tools read, after
    // `accessibleName` when one is given ("Card 1, minimum payments").
    HoverBar(QWidget* graph, const HoverBarPlace& place, const QString& readout, const QString& accessibleName = {});

    QColor color() const { return color_; }
    QString readout() const { return readout_; }

Q_SIGNALS:
    // The mouse entered or moved over the bar; where on the bar, and which buttons, is not told.
    void hovered(quenlow::HoverBar* bar);
    // The keyboard focus reached the bar (Tab, Shift+Tab or an arrow key).
    void focused(quenlow::HoverBar* bar);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The next (or previous) shown bar among the graph's bars, in the order they were made.
    HoverBar* neighbour(bool forward) const;

    QColor color_;
    QString readout_;
};

// The background of a hover graph, laid over its scale and labels and under its bars: moving
// over it is what clears the graph's readout. Invisible; it paints nothing, and assistive tools
// do not meet it.
class HoverBackground final : public QWidget {
    Q_OBJECT
public:
    explicit HoverBackground(QWidget* graph);

Q_SIGNALS:
    void moved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// Shows or hides a set of bars, unless the set's first bar already has the wanted visibility,
// in which case nothing is touched (so that calling it on every page step or mouse move
// repaints nothing). A bar being hidden gives up the keyboard focus first, so the focus does
// not jump to some other control on its own. Returns whether the set changed.
bool setBarsVisible(std::span<HoverBar* const> bars, bool visible);

} // namespace quenlow
