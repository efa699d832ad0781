#pragma once
// The program's own look for the controls Qt draws: push buttons (Calculate, Stop, OK, Close,
// the message boxes' buttons) get the flat silver face and the two-ring bevel of the picture
// buttons and panels instead of the platform's rounded buttons. Everything else keeps Qt's
// Fusion style, so the program looks the same on every desktop.

class QApplication;
class QPushButton;

namespace quenlow {

// Installs the look on the application. Calling it again changes nothing.
void applyProgramLook(QApplication& application);

// A button that stands alone among picture buttons or on a white page (the website and
// ordering buttons) keeps the look and its own caption font, with the classic outer dark
// shadow and light inner ring: its four edges show on any surface, as the picture buttons' do.
void makeButtonStandOut(QPushButton& button);

} // namespace quenlow
