#pragma once
// A whole number held between two limits and stepped by a SpinButton's arrows. A step past
// either limit only sounds the default beep and changes nothing.

#include <QObject>

namespace quenlow {

class SpinButton;

class BoundedSpin final : public QObject {
    Q_OBJECT
public:
    // Steps with `button`'s arrows and lives as long as the button (a null button leaves the
    // stepping to the caller). The value starts at `minimum`.
    BoundedSpin(SpinButton* button, int minimum, int maximum);

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // Sets the value, kept within the limits; no beep, since no one clicked.
    void setValue(int value);

    void stepUp();
    void stepDown();

Q_SIGNALS:
    void valueChanged(int value);

private:
    int minimum_;
    int maximum_;
    int value_;
};

} // namespace quenlow
