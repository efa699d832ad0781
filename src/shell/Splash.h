#pragma once
// The start-up window: the program's name, icon and copyright on a bevelled silver panel, shown
// while the long-lived windows are created. It takes no input.

#include <QWidget>

namespace quenlow {

class TSplashScreen final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget* parent = nullptr);
};

} // namespace quenlow
