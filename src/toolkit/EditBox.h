#pragma once
// An edit box that reports when the focus leaves it for another control of its window (not
// when another window takes the keyboard), after the box has finished its own focus change.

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
