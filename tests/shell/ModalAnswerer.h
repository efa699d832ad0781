#pragma once
// Answers modal windows from a timer while the code under test sits in their exec(): each
// window that opens modally is handed to the next scripted step. A modal window nobody
// expected is recorded and closed so that a failing test ends instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quenlow {

class ModalAnswerer final : public QObject {
public:
    using Step = std::function<void(QWidget* window)>;

    ModalAnswerer()
    {
        qApp->installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::answer);
        timer_.start(5);
    }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

    void expect(Step step) { steps_.append(std::move(step)); }
    bool allAnswered() const { return steps_.isEmpty(); }

    // Class names of modal windows that opened with no step left for them.
    QStringList unexpected;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal())
                opened_.append(widget);
        }
        return false;
    }

private:
    void answer()
    {
        while (!opened_.isEmpty() && !opened_.first())
            opened_.removeFirst();
        if (opened_.isEmpty())
            return;
        QWidget* window = opened_.first();
        // Only once its own loop runs: that is when QApplication names it the active modal.
        if (QApplication::activeModalWidget() != window)
            return;
        opened_.removeFirst();
        if (steps_.isEmpty()) {
            unexpected << QString::fromLatin1(window->metaObject()->className());
            window->close();
            return;
        }
        const Step step = steps_.takeFirst();
        step(window);
    }

    QTimer timer_;
    QList<QPointer<QWidget>> opened_;
    QList<Step> steps_;
};

} // namespace quenlow
