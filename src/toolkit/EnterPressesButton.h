#pragma once
// Enter, on the main keys or the keypad, presses the push button that has the keyboard focus, on
// every window: a button Qt leaves without an answer to Enter (one that is not a dialog's
// auto-default button, or any button outside a dialog) is clicked as Space would click it. No
// button becomes a default one, so Enter typed in a box still goes only where it went before.

class QApplication;

namespace quenlow {

// Installs the rule on the application. Calling it again changes nothing.
void letEnterPressFocusedButtons(QApplication& application);

} // namespace quenlow
