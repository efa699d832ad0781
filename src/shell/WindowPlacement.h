#pragma once
// Fixed-size shell windows, centred on the screen they open on.

#include <QSize>

class QWidget;

namespace quenlow {

// Fixes the client size and centres the window; call once its flags are set.
void fixAndCentre(QWidget* window, const QSize& clientSize);

} // namespace quenlow
