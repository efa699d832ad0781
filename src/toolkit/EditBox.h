#pragma once
// An edit box that reports when the focus has left it for another control of its window (not
// when another window takes the keyboard). The report comes from the event loop once the focus
// change is complete, so a handler may show a message box and put the focus back safely.

#include <QLineEdit>

namespace quenlow {

class EditBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

Q_SIGNALS:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace quenlow
