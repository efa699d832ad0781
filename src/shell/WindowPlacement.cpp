/*
 * Fixes a window's size and centres it in the available area of its own screen, falling back to
 * the primary screen.
 */
#include "shell/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quenlow {

void fixAndCentre(QWidget* window, const QSize& clientSize)
{
    window->setFixedSize(clientSize);
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window keeps its fixed size but is not moved.
    if (!screen)
        return;
    QRect place({}, clientSize);
    place.moveCenter(screen->availableGeometry().center());
    window->move(place.topLeft());
}

} // namespace quenlow
