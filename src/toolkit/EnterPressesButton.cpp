#include "toolkit/EnterPressesButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace quenlow {

namespace {

constexpr const char* FilterName = "quenlowEnterPressesButton";

class EnterPressesButton final : public QObject {
public:
    explicit EnterPressesButton(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(FilterName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // A key reaches a button only when the button has the keyboard focus.
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button)
            return false;
        // Qt's own answer stays where it has one: the auto-default button of a dialog (and the
        // default button) presses itself on Enter.
        if (button->autoDefault() || button->isDefault())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        button->click();
        return true;
    }
};

} // namespace

void letEnterPressFocusedButtons(QApplication& application)
{
    if (application.findChild<QObject*>(QLatin1String(FilterName), Qt::FindDirectChildrenOnly))
        return;
    application.installEventFilter(new EnterPressesButton(&application));
}

} // namespace quenlow
