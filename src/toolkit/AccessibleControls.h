#pragma once
// How the toolkit's drawn controls appear to assistive tools (screen readers reach them through
// Qt's accessibility tree, published over AT-SPI on Linux). Qt's stock widgets describe
// themselves; these paint their own faces, so they say here what they show:
//
//   Panel (and TableCell, WebsiteStrip): a text read as its caption, or a plain pane when it
//                                        shows none;
//   Gauge: a progress bar whose name and value are the percentage it shows;
//   SpinButton: a spin box whose value is the figure its arrows step.
//
// An accessible name set on the widget always wins over what these derive.
//
// A layer that only watches the mouse (it paints nothing and takes no focus) is no object at
// all to a screen reader: its parent leaves it out of the children it lists, so nothing empty
// and nameless is met on the page.

class QWidget;

namespace quenlow {

// Registers the toolkit's accessibility factory once; every control that needs it calls this
// when it is made, so no start-up step can be forgotten.
void installControlAccessibility();

// Keeps `layer` out of the accessibility tree (or lets it back in, once it takes the focus and
// has a name to be read by).
void setHiddenFromAssistiveTools(QWidget* layer, bool hidden = true);
bool isHiddenFromAssistiveTools(const QWidget* widget);

} // namespace quenlow
