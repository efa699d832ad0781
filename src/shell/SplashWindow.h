#pragma once
// The start-up window: the program's name, icon and copyright on a bevelled silver panel, shown
// while the long-lived windows are created. It takes no input.

#include <QWidget>

namespace quenlow {

class SplashWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
};

} // namespace quenlow
