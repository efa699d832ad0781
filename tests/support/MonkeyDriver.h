#pragma once
// The monkey's driver as the files that make it up share it: the event loop it runs per session
// and its watchdog (MonkeyDriver.cpp), the user's actions and their delivery through the
// window-system layer (MonkeyActions.cpp). Private to the monkey; users include Monkey.h.

#include "support/Monkey.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace quenlow {

enum class Action { Click, DoubleClick, Key, CursorMove, HoverMoves, PageForward, FillCalculator, Stop, Close, PlanEdit };

// How a widget or window is named in the action log.
inline QString nameOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("(none)");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : object->objectName();
}

inline QString fullNameOf(const QWidget* widget)
{
    QString text = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
    if (widget->isWindow())
        text += QStringLiteral(" (window \"%1\"%2)").arg(widget->windowTitle(), widget->isVisible() ? QStringLiteral(", shown") : QString());
    else if (const QWidget* window = widget->window())
        text += QStringLiteral(" in %1").arg(nameOf(window));
    return text;
}

class Monkey::Driver final : public QObject {
public:
    explicit Driver(MonkeyOptions options) : options_(std::move(options)) { }
    MonkeyReport run(const MonkeySessionFactory& openSession);

    // For the crash hooks: the seed and the last actions (each with its number), on stderr.
    void printLog(const char* why);

protected:
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MacroStep {
        QString description;
        std::function<void(QWidget* target)> perform;
    };

    void drive(QWidget* root);
    void scheduleNext();
    void post(bool settled);
    void step();
    void noteNewWindows();
    QWidget* currentTarget() const;
    QWidget* windowBeneathPopups() const;
    void act(QWidget* target);
    void windDown(QWidget* target);
    Action drawAction(QWidget* target);

    // Actions on `target`, the window the events go to.
    void clickSomewhere(QWidget* target, bool twice);
    void clickWidget(QWidget* target, QWidget* widget, const QString& what, bool twice = false);
    void pressKey(QWidget* target);
    void moveCursor(QWidget* target);
    void hoverMoves(QWidget* target);
    void queueCalculatorFill(QWidget* target);
    // The planner window: an edit in its debts table, undo or redo, a strategy or other choice
    // stepped with the keys, or a key that adds, deletes or moves a debt.
    void planEdit(QWidget* target);
    void queueCellEdit(QWidget* target);
    void closeWindow(QWidget* target, const QString& why);

    // Delivery through the window-system layer, as the platform plugin would.
    void sendClick(QWidget* window, QPoint at, bool twice);
    static void sendKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void typeText(QWidget* window, const QString& text);

    QWidget* pickWidget(QWidget* target);
    QList<QWidget*> candidates(QWidget* target) const;
    QPoint randomPointIn(const QRect& area);
    int below(int bound);
    bool chance(double share);

    void checkNothingLeft(const QSet<QWidget*>& before, int session);
    void fail(const QString& what);
    void note(const QString& what);
    void log(const QString& line);
    QString logText() const;
    void startWatchdog();
    void stopWatchdog();

    MonkeyOptions options_;
    std::mt19937 rng_;
    MonkeyReport report_;

    QPointer<QWidget> root_;
    QEventLoop* loop_ = nullptr;
    bool driving_ = false;
    bool over_ = false;          // every window of the session has closed; the loop is ending
    bool revivalNoted_ = false;
    int generation_ = 0;
    int windDownSteps_ = 0;
    int helperLoopLevel_ = -1;   // inside QTest::mouseMove's own event pump, at this loop level
    int hopsDelivered_ = 0;      // changes when the event loop has run
    QElapsedTimer stepClock_;    // since the next input was scheduled
    QSet<QWidget*> knownWindows_;
    std::deque<MacroStep> macro_;
    QPointer<QWidget> macroTarget_;

    mutable std::mutex logMutex_;
    std::deque<std::string> log_;

    std::thread watchdog_;
    std::mutex watchdogMutex_;
    std::condition_variable watchdogWake_;
    bool watchdogStop_ = false;
    std::atomic<bool> hopPending_ { false };
    std::atomic<qint64> hopPostedAtMs_ { 0 };
};

} // namespace quenlow
