// The monkey's actions on the window it drives: clicks, keys, pointer moves, filling a calculator,
// paging and closing, drawn at random by weight, and sent through the window-system layer as
// the platform plugin would deliver them.

#include "support/MonkeyDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace quenlow {

namespace {

// One row of the action draw: the action, the name it is counted under in stats.actionCounts, and
// its relative weight. For example, on a window with no Next button, no ready calculator, no Stop
// button and no planner, only the always-applicable rows remain: 30+5+22+6+6+0.4 = 69.4. Close
// then comes up with a chance of 0.4/69.4, about one action in 170.
struct ActionWeight {
    Action action;
    const char* name;
    double weight;
};
// Relative weights. An action that does not apply to the target (no Stop button showing, no
// calculator ready, no Next button) drops out of the draw.
constexpr ActionWeight ActionWeights[] = {
    { Action::Click, "click", 30 },
    { Action::DoubleClick, "double-click", 5 },
    { Action::Key, "key", 22 },
    { Action::CursorMove, "cursor move", 6 },
    { Action::HoverMoves, "hover moves", 6 },
    { Action::PageForward, "page forward", 10 },
    { Action::FillCalculator, "fill calculator", 8 },
    { Action::Stop, "stop", 8 },
    { Action::Close, "close", 0.4 },
    { Action::PlanEdit, "plan edit", 14 },
};

// Clicks aim at controls this often, at any widget otherwise.
constexpr double ControlShare = 0.6;
// The frame's ways out end a session: picked a quarter as often as other controls, so that
// sessions last long enough to reach the later pages.
constexpr const char* WayOutButtons[] = { "BtnQuit", "BtnContents", "BtnPrevChapt", "BtnNextChapt" };
// In pickWidget each way-out button counts 0.25 and every other widget in the pool counts 1.0. For
// example, in a pool of nine ordinary widgets plus BtnQuit the total is 9.25, so Quit is picked
// with a chance of 0.25/9.25, about 2.7%.
constexpr double WayOutWeight = 0.25;
// Toolkit widgets that take clicks without being buttons or taking the focus.
constexpr const char* ClickableClasses[] = { "quenlow::ClickLabel", "quenlow::WebsiteStrip", "quenlow::SpinButton",
    "quenlow::TableCell", "quenlow::HoverRegion" };

// This share of the actions aimed at a drop-down is sent to the window beneath it instead, if
// windowBeneathPopups finds one.
constexpr double PopupClickAwayShare = 0.3;
// The number of button-less move events hoverMoves sends to one widget per action. Fewer are sent
// if the widget is deleted along the way.
constexpr int HoverMovesPerAction = 3;
// windDown allows this many closing steps per session before it reports a failure and switches to
// hiding windows.
constexpr int WindDownLimit = 60;

// Synthetic mouse timestamps: separate clicks far apart, the two clicks of a double-click close.
constexpr int SeparateClickGapMs = 1000;
// Each click's timestamps, worked through: the first press comes 1000 ms after the last event. The
// release follows 20 ms later. A second press comes 40 ms after that, 60 ms after the first press,
// which must fall within the double-click interval for Qt to report a double-click.
constexpr int PressHoldMs = 20;
constexpr int DoubleClickGapMs = 40;

// The text is what the key event carries; it is empty for keys that type nothing. The name is for
// the log; an empty name makes pressKey log the typed text in quotes instead.
struct KeyStroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* name;
};
// Half of the Key actions draw one of these. Backtab goes with Shift as a keyboard sends it, and
// Enter carries the keypad modifier that tells it apart from Return.
constexpr KeyStroke NavigationKeys[] = {
    { Qt::Key_Tab, Qt::NoModifier, "\t", "Tab" },
    { Qt::Key_Backtab, Qt::ShiftModifier, "", "Backtab" },
    { Qt::Key_Return, Qt::NoModifier, "\r", "Return" },
    { Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter" },
    { Qt::Key_Escape, Qt::NoModifier, "\x1b", "Esc" },
    { Qt::Key_Left, Qt::NoModifier, "", "Left" },
    { Qt::Key_Right, Qt::NoModifier, "", "Right" },
    { Qt::Key_Up, Qt::NoModifier, "", "Up" },
    { Qt::Key_Down, Qt::NoModifier, "", "Down" },
};
// The other half of the Key actions draw one character from here. The index leaves out the
// terminating null, and the capital letters are sent with Shift.
constexpr const char TypedCharacters[] = "0123456789.,$abcdefghijklmnopqrstuvwxyzQXZ";

// Figures a person might copy from a statement into the calculator boxes.
constexpr const char* PlausibleAprs[] = { "17.9", "19.8", "21", "12.5", "24.99", "9.9", "29.9", "0", "45" };
// Balances are drawn uniformly in cents, from 100.00 to 20,000.00 dollars.
constexpr int MinBalanceCents = 10'000;
constexpr int MaxBalanceCents = 2'000'000;
// The payment is the balance times a share drawn from 2% to 6%, rounded up to whole dollars. For
// example, 1,234,567 cents at 0.03 gives 370.37, which becomes "371".
constexpr double MinPaymentShare = 0.02;
constexpr double MaxPaymentShare = 0.06;
// The order must match the figures[] array built in queueCalculatorFill: APR, then balance, then
// payment.
constexpr const char* CalculatorBoxes[] = { "EditApr", "EditBal", "EditPmt" };
// The calculators' Calculate buttons (Chapter 2's, and the later chapters').
constexpr const char* CalculateButtons[] = { "BtnGoFigure", "BtnCalculate" };

// Order matters here: an editable line edit counts as a control, but a read-only one returns false
// before the focus-policy test could accept it.
bool isControl(const QWidget* widget)
{
    if (qobject_cast<const QAbstractButton*>(widget))
        return true;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !edit->isReadOnly();
    if (widget->focusPolicy() & Qt::ClickFocus)
        return true;
    for (const char* className : ClickableClasses)
        if (widget->inherits(className))
            return true;
    return false;
}

// Matching is by object name only, so a widget in any window that bears one of these names is
// down-weighted.
bool isWayOut(const QWidget* widget)
{
    for (const char* name : WayOutButtons)
        if (widget->objectName() == QLatin1String(name))
            return true;
    return false;
}

// The part of `widget` inside every ancestor up to `window`, in window coordinates.
QRect onScreenRect(const QWidget* widget, const QWidget* window)
{
    // The widget's rectangle starts in window coordinates and is cut down by each ancestor below
    // the window. A child scrolled out of a scroll area's viewport therefore ends up empty, and
    // callers skip it.
    QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        area &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return area & window->rect();
}

// Finds the first descendant with that object name. It returns null if there is none, if it is
// hidden (itself or through an ancestor), or if it is disabled.
QWidget* shownEnabled(const QWidget* window, const char* name)
{
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible() && widget->isEnabled() ? widget : nullptr;
}

// Returns the first shown and enabled button in CalculateButtons order, or null if there is none.
QWidget* calculateButton(const QWidget* window)
{
    for (const char* name : CalculateButtons)
        if (QWidget* button = shownEnabled(window, name))
            return button;
    return nullptr;
}

// A calculator is ready only when all three input boxes and a Calculate button are shown and
// enabled; this is what gates the FillCalculator action.
bool calculatorReady(const QWidget* window)
{
    for (const char* box : CalculatorBoxes)
        if (!shownEnabled(window, box))
            return false;
    return calculateButton(window) != nullptr;
}

// The planner window is driven through what any window of its kind has: tables, drop-down lists
// and the usual keys, so the driver needs nothing of its inside.
bool isPlannerWindow(const QWidget* window)
{
    // Tests by class name string, so this file needs no header of the planner.
    return window->inherits("quenlow::PlannerWindow");
}

// Returns every descendant of type W that is both visible and enabled. It is used for the
// planner's tables and drop-down lists.
template<typename W>
QList<W*> shownChildren(const QWidget* window)
{
    QList<W*> shown;
    for (W* widget : window->findChildren<W*>())
        if (widget->isVisible() && widget->isEnabled())
            shown << widget;
    return shown;
}

// What a person types into a debt's cell: good figures, figures out of range, words, nothing.
constexpr const char* CellTexts[] = { "Sears", "Card 7", "Car loan", "19.8", "0", "101", "2,100.00", "$53", "1543.68",
    "12.345", "-5", "abc", "", "99999999999", "17.9%", "Visa Gold Card With A Very Long Name That Goes On And On And On" };
// Keys a planner user reaches for: undo and redo, adding, deleting and moving debts, editing.
constexpr KeyStroke PlannerKeys[] = {
    { Qt::Key_Z, Qt::ControlModifier, "", "Ctrl+Z" },
    { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "", "Ctrl+Shift+Z" },
    { Qt::Key_Y, Qt::ControlModifier, "", "Ctrl+Y" },
    { Qt::Key_Insert, Qt::NoModifier, "", "Insert" },
    { Qt::Key_Delete, Qt::NoModifier, "", "Delete" },
    { Qt::Key_Up, Qt::ControlModifier, "", "Ctrl+Up" },
    { Qt::Key_Down, Qt::ControlModifier, "", "Ctrl+Down" },
    { Qt::Key_F2, Qt::NoModifier, "", "F2" },
};

// A Stop button that is merely visible counts as a run, even when it is disabled. The Stop action
// itself needs the button to be enabled.
bool runInProgress(const QWidget* window)
{
    const auto* stop = window->findChild<QWidget*>(QStringLiteral("BtnStop"));
    return stop && stop->isVisible();
}

// Digits and letters rely on Qt's key codes for 0-9 and A-Z being consecutive, so a lowercase
// letter maps to the same key as its capital. Any other character becomes Key_Space, while the
// event text still carries the real character.
int keyFor(QChar c)
{
    if (c.isDigit())
        return Qt::Key_0 + c.digitValue();
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - u'A');
    switch (c.unicode()) {
    case u'.':
        return Qt::Key_Period;
    case u',':
        return Qt::Key_Comma;
    case u'$':
        return Qt::Key_Dollar;
    default:
        return Qt::Key_Space;
    }
}

// Inserts a comma every three digits, counting from the right. For 1234567, inserting at 4 gives
// "1234,567" and inserting at 1 gives "1,234,567". Numbers of three digits or fewer pass through
// unchanged.
QString withThousands(qint64 whole)
{
    QString digits = QString::number(whole);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

} // namespace

// First a drop-down may be swapped for the window beneath it, or the target is made the active
// window. Then a queued step has priority over a fresh draw.
void Monkey::Driver::act(QWidget* target)
{
    if (target->windowType() == Qt::Popup) {
        // Now and then the click goes beside the drop-down, which closes it.
        if (chance(PopupClickAwayShare))
            if (QWidget* beneath = windowBeneathPopups())
                target = beneath;
    } else if (QApplication::activeWindow() != target) {
        // A click would activate the window; so does the window manager when a window closes.
        QApplication::setActiveWindow(target);
    }

    if (!macro_.empty()) {
        // A queued step runs only on the window it was queued for, one step per call. Such steps
        // are logged with "fill:" but are not counted in actionCounts.
        if (macroTarget_ == target) {
            const MacroStep next = macro_.front();
            macro_.pop_front();
            log(QStringLiteral("fill: %1").arg(next.description));
            next.perform(target);
            return;
        }
        // The target changed, for example because a modal window opened or a drop-down appeared.
        // The remaining steps are dropped so they never type into another window.
        macro_.clear();
    }

    // The drawn action is counted under its table name before it is carried out.
    const Action action = drawAction(target);
    for (const ActionWeight& row : ActionWeights)
        if (row.action == action)
            ++report_.stats.actionCounts[QString::fromLatin1(row.name)];
    switch (action) {
    case Action::Click:
        clickSomewhere(target, false);
        break;
    case Action::DoubleClick:
        clickSomewhere(target, true);
        break;
    case Action::Key:
        pressKey(target);
        break;
    case Action::CursorMove:
        moveCursor(target);
        break;
    case Action::HoverMoves:
        hoverMoves(target);
        break;
    case Action::PageForward:
        // If the Next button vanished after the draw, clickWidget receives null and only logs the
        // miss.
        clickWidget(target, shownEnabled(target, "BtnNext"), QStringLiteral("page forward"));
        break;
    case Action::FillCalculator:
        queueCalculatorFill(target);
        break;
    case Action::Stop:
        // The click is counted even when the Stop button is gone by now and nothing is clicked.
        ++report_.stats.stopClicks;
        clickWidget(target, shownEnabled(target, "BtnStop"), QStringLiteral("stop the run"));
        break;
    case Action::Close:
        closeWindow(target, QStringLiteral("close"));
        break;
    case Action::PlanEdit:
        planEdit(target);
        break;
    }
}

// Both passes use the same applies test, so a row that does not apply takes no share at all.
Action Monkey::Driver::drawAction(QWidget* target)
{
    auto applies = [target](Action action) {
        switch (action) {
        case Action::PageForward:
            return shownEnabled(target, "BtnNext") != nullptr;
        case Action::FillCalculator:
            return calculatorReady(target);
        case Action::Stop:
            return shownEnabled(target, "BtnStop") != nullptr;
        case Action::PlanEdit:
            return isPlannerWindow(target);
        default:
            return true;
        }
    };
    double total = 0;
    for (const ActionWeight& row : ActionWeights)
        if (applies(row.action))
            total += row.weight;
    // The draw is walked down row by row. Subtracting weights finds the row whose slice of [0,
    // total) holds the draw.
    double draw = std::uniform_real_distribution<double>(0, total)(rng_);
    for (const ActionWeight& row : ActionWeights) {
        if (!applies(row.action))
            continue;
        if (draw < row.weight)
            return row.action;
        draw -= row.weight;
    }
    // Reached only if rounding leaves the draw at or above the last row's slice.
    return Action::Click;
}

// Each call is one step toward closing the session's windows. It stops a running calculation
// first, otherwise it asks the window to close.
void Monkey::Driver::windDown(QWidget* target)
{
    if (++windDownSteps_ > WindDownLimit) {
        // The failure is reported once, on step 61. Every later step just hides the target.
        if (windDownSteps_ == WindDownLimit + 1)
            fail(QStringLiteral("the session's windows did not close after %1 closing steps").arg(WindDownLimit));
        // Hiding a dialog ends its modal loop whatever its handlers do.
        log(QStringLiteral("wind down: hide %1").arg(nameOf(target)));
        target->hide();
        return;
    }
    if (QWidget* stop = shownEnabled(target, "BtnStop")) {
        clickWidget(target, stop, QStringLiteral("wind down: stop the run"));
        return;
    }
    closeWindow(target, QStringLiteral("wind down: close"));
}

void Monkey::Driver::clickSomewhere(QWidget* target, bool twice)
{
    QWidget* widget = pickWidget(target);
    if (!widget) {
        log(QStringLiteral("no widget to click in %1").arg(nameOf(target)));
        return;
    }
    clickWidget(target, widget, twice ? QStringLiteral("double-click") : QStringLiteral("click"), twice);
}

void Monkey::Driver::clickWidget(QWidget* target, QWidget* widget, const QString& what, bool twice)
{
    if (!widget) {
        log(QStringLiteral("%1: nothing to click").arg(what));
        return;
    }
    // The point is drawn inside the widget's visible part. The event is delivered at window level,
    // so whatever childAt finds there receives it, possibly an overlapping widget; the log records
    // both.
    const QRect area = onScreenRect(widget, target);
    if (area.isEmpty()) {
        log(QStringLiteral("%1: %2 is off screen").arg(what, nameOf(widget)));
        return;
    }
    const QPoint at = randomPointIn(area);
    QWidget* hit = target->childAt(at);
    log(QStringLiteral("%1 %2 at (%3,%4) in %5, hits %6")
            .arg(what, nameOf(widget))
            .arg(at.x())
            .arg(at.y())
            .arg(nameOf(target), nameOf(hit ? hit : target)));
    sendClick(target, at, twice);
}

void Monkey::Driver::pressKey(QWidget* target)
{
    // Two kinds of key: half the time a named navigation key, otherwise one typed character.
    KeyStroke stroke {};
    QString text;
    if (chance(0.5)) {
        stroke = NavigationKeys[below(int(std::size(NavigationKeys)))];
        text = QString::fromLatin1(stroke.text);
    } else {
        // The index leaves out the string's terminating null.
        const QChar c = QLatin1Char(TypedCharacters[below(int(std::size(TypedCharacters)) - 1)]);
        stroke = { keyFor(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, "", "" };
        text = c;
    }
    const QString name = stroke.name[0] ? QString::fromLatin1(stroke.name) : QStringLiteral("'%1'").arg(text);
    // Qt routes the key to the window's focus widget; the log names the widget that has the focus
    // when the key is sent.
    log(QStringLiteral("key %1 to %2 in %3").arg(name, nameOf(target->focusWidget()), nameOf(target)));
    sendKey(target, stroke.key, stroke.modifiers, text);
}

void Monkey::Driver::moveCursor(QWidget* target)
{
    QWidget* widget = pickWidget(target);
    if (!widget)
        return;
    const QRect area = onScreenRect(widget, target);
    if (area.isEmpty())
        return;
    // The point is converted into the widget's own coordinates, because QTest::mouseMove takes a
    // widget-relative point.
    const QPoint at = widget->mapFrom(target, randomPointIn(area));
    log(QStringLiteral("cursor to %1 (%2,%3) in %4").arg(nameOf(widget)).arg(at.x()).arg(at.y()).arg(nameOf(target)));
    const int outerLevel = helperLoopLevel_;
    // helperLoopLevel_ is set to the current loop level while QTest runs and is then restored. A
    // call made while another is under way therefore leaves the outer value as it was.
    helperLoopLevel_ = QThread::currentThread()->loopLevel();
    QTest::mouseMove(widget, at);
    helperLoopLevel_ = outerLevel;
}

void Monkey::Driver::hoverMoves(QWidget* target)
{
    QList<QWidget*> tracking;
    // Half the time, when there are any, the target is a widget with mouse tracking, since such
    // widgets receive button-less moves.
    for (QWidget* widget : candidates(target))
        if (widget->hasMouseTracking())
            tracking << widget;
    QPointer<QWidget> widget = !tracking.isEmpty() && chance(0.5) ? tracking[below(int(tracking.size()))] : pickWidget(target);
    if (!widget)
        return;
    log(QStringLiteral("hover moves over %1 in %2").arg(nameOf(widget), nameOf(target)));
    // The QPointer ends the loop if a handler deleted the widget.
    for (int move = 0; move < HoverMovesPerAction && widget; ++move) {
        // Moves cover the widget's whole rectangle, not only its visible part, and are sent
        // straight to the widget at once.
        const QPoint at = randomPointIn(widget->rect());
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

void Monkey::Driver::queueCalculatorFill(QWidget* target)
{
    // The fill is counted when it is queued, even if later steps are dropped.
    ++report_.stats.calculatorFills;
    const QString apr = QString::fromLatin1(PlausibleAprs[below(int(std::size(PlausibleAprs)))]);
    const int balanceCents = std::uniform_int_distribution<int>(MinBalanceCents, MaxBalanceCents)(rng_);
    // Worked example for 1234567 cents, one of three formats at random: "12345.67", "12,345.67",
    // or "$12,345" with the cents dropped. The payment is still computed from the full value in
    // cents.
    const qint64 dollars = balanceCents / 100;
    // Pads the cents to two digits, so 5 cents becomes ".05".
    const QString cents = QStringLiteral(".%1").arg(balanceCents % 100, 2, 10, QLatin1Char('0'));
    QString balance;
    switch (below(3)) {
    case 0:
        balance = QString::number(dollars) + cents;
        break;
    case 1:
        balance = withThousands(dollars) + cents;
        break;
    default:
        balance = QStringLiteral("$") + withThousands(dollars);
        break;
    }
    const double share = std::uniform_real_distribution<double>(MinPaymentShare, MaxPaymentShare)(rng_);
    const QString payment = QString::number(std::ceil(balanceCents * share / 100.0), 'f', 0);
    const QString figures[] = { apr, balance, payment };

    log(QStringLiteral("fill calculator with %1%, %2, %3").arg(apr, balance, payment));
    // A new fill replaces any steps still pending.
    macro_.clear();
    macroTarget_ = target;
    for (std::size_t i = 0; i < std::size(CalculatorBoxes); ++i) {
        const char* box = CalculatorBoxes[i];
        const QString text = figures[i];
        // Each step looks up its box again when it runs, because the window may have changed since
        // the fill was queued. Only the static name and a copy of the text are captured.
        macro_.push_back({ QStringLiteral("click %1").arg(QLatin1String(box)), [this, box](QWidget* window) {
                              clickWidget(window, shownEnabled(window, box), QStringLiteral("click"));
                          } });
        // Ctrl+A selects the box's old text so the typed figure replaces it.
        macro_.push_back({ QStringLiteral("Ctrl+A"), [](QWidget* window) { sendKey(window, Qt::Key_A, Qt::ControlModifier, {}); } });
        macro_.push_back({ QStringLiteral("type \"%1\"").arg(text), [this, text](QWidget* window) { typeText(window, text); } });
    }
    // Half the time the fill ends with a click on Calculate. The other half it ends from the
    // keyboard: Tab, then Return to whatever has the focus by then.
    if (chance(0.5)) {
        macro_.push_back({ QStringLiteral("click Calculate"), [this](QWidget* window) {
                              clickWidget(window, calculateButton(window), QStringLiteral("click"));
                          } });
    } else {
        macro_.push_back({ QStringLiteral("Tab"), [](QWidget* window) { sendKey(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); } });
        macro_.push_back({ QStringLiteral("Return"), [](QWidget* window) {
                              sendKey(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                          } });
    }
}

void Monkey::Driver::planEdit(QWidget* target)
{
    // Three kinds, a third each: edit a cell, step a drop-down, or press a planner key. When there
    // is no drop-down, the second kind falls through to a planner key.
    const int kind = below(3);
    if (kind == 0) {
        queueCellEdit(target);
        return;
    }
    const QList<QComboBox*> lists = shownChildren<QComboBox>(target);
    if (kind == 1 && !lists.isEmpty()) {
        // A strategy (or month, or plan) stepped with the arrow keys, as from the keyboard.
        QComboBox* list = lists[below(int(lists.size()))];
        const bool down = chance(0.5);
        const int steps = 1 + below(3);
        log(QStringLiteral("plan: %1 %2 x%3 (now \"%4\")").arg(nameOf(list), down ? QStringLiteral("Down") : QStringLiteral("Up"))
                .arg(steps)
                .arg(list->currentText()));
        // The focus is set directly rather than by a click, so the arrow keys, sent to the window,
        // reach this list. A list takes 1 to 3 steps.
        list->setFocus(Qt::TabFocusReason);
        for (int step = 0; step < steps; ++step)
            sendKey(target, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, {});
        return;
    }
    // The key goes to whatever holds the focus in the planner window.
    const KeyStroke& stroke = PlannerKeys[below(int(std::size(PlannerKeys)))];
    log(QStringLiteral("plan: key %1 to %2").arg(QLatin1String(stroke.name), nameOf(target->focusWidget())));
    sendKey(target, stroke.key, stroke.modifiers, QString::fromLatin1(stroke.text));
}

void Monkey::Driver::queueCellEdit(QWidget* target)
{
    const QList<QTableView*> tables = shownChildren<QTableView>(target);
    if (tables.isEmpty()) {
        log(QStringLiteral("plan: no table to edit in %1").arg(nameOf(target)));
        return;
    }
    QTableView* table = tables[below(int(tables.size()))];
    const QAbstractItemModel* model = table->model();
    if (!model || model->rowCount() == 0 || model->columnCount() == 0) {
        log(QStringLiteral("plan: %1 is empty").arg(nameOf(table)));
        return;
    }
    // The cell is chosen when the edit is queued. Since rows may be deleted before the steps run,
    // the click step checks the bounds again.
    const int row = below(model->rowCount());
    const int column = below(model->columnCount());
    const QString text = QString::fromLatin1(CellTexts[below(int(std::size(CellTexts)))]);
    const int ending = below(3);  // Return, Esc or Tab
    log(QStringLiteral("plan: edit %1 row %2 column %3 to \"%4\"").arg(nameOf(table)).arg(row).arg(column).arg(text));

    macro_.clear();
    macroTarget_ = target;
    // The QPointer lets the click step skip its work if the table was deleted in the meantime.
    const QPointer<QTableView> guard(table);
    macro_.push_back({ QStringLiteral("click the cell"), [this, guard, row, column](QWidget* window) {
                          if (!guard || !guard->model() || row >= guard->model()->rowCount() || column >= guard->model()->columnCount())
                              return;
                          const QModelIndex index = guard->model()->index(row, column);
                          // The cell is scrolled into view before its rectangle is read. An empty
                          // rectangle, for example from a hidden column, skips the click.
                          guard->scrollTo(index);
                          const QRect cell = guard->visualRect(index);
                          if (cell.isEmpty())
                              return;
                          // sendClick takes window coordinates, so the cell centre is mapped from
                          // the viewport.
                          const QPoint at = guard->viewport()->mapTo(window, cell.center());
                          log(QStringLiteral("click cell at (%1,%2)").arg(at.x()).arg(at.y()));
                          sendClick(window, at, false);
                      } });
    // F2 asks the view to edit the current cell, and Ctrl+A then selects the editor's text.
    macro_.push_back({ QStringLiteral("F2"), [](QWidget* window) { sendKey(window, Qt::Key_F2, Qt::NoModifier, {}); } });
    macro_.push_back({ QStringLiteral("Ctrl+A"), [](QWidget* window) { sendKey(window, Qt::Key_A, Qt::ControlModifier, {}); } });
    macro_.push_back({ QStringLiteral("type \"%1\"").arg(text), [this, text](QWidget* window) { typeText(window, text); } });
    // The editor is ended with Return, Esc or Tab. In Qt's default delegate these commit, cancel,
    // or commit and move on.
    if (ending == 0)
        macro_.push_back({ QStringLiteral("Return"), [](QWidget* window) { sendKey(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); } });
    else if (ending == 1)
        macro_.push_back({ QStringLiteral("Esc"), [](QWidget* window) { sendKey(window, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); } });
    else
        macro_.push_back({ QStringLiteral("Tab"), [](QWidget* window) { sendKey(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); } });
}

void Monkey::Driver::closeWindow(QWidget* target, const QString& why)
{
    // Both checks come before close(), since closing may end the run.
    if (runInProgress(target))
        ++report_.stats.closesDuringRun;
    log(QStringLiteral("%1 %2%3").arg(why, nameOf(target), runInProgress(target) ? QStringLiteral(" mid-run") : QString()));
    // close() sends a close event, which the window's handler may refuse. That is why windDown
    // counts steps.
    target->close();
}

// Mouse events enter through the window-system handler, so Qt does the hit-testing and
// double-click detection itself. The timestamps come from QTest::lastMouseTimestamp, so they keep
// rising across QTest's own calls.
void Monkey::Driver::sendClick(QWidget* window, QPoint at, bool twice)
{
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle)
        return;
    const QPointF local(at);
    const QPointF global(handle->mapToGlobal(at));
    // The window handle is checked before each event, because a press handler may destroy the
    // window.
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        if (handle)
            qt_handleMouseEvent(handle, local, global, buttons, Qt::LeftButton, type, Qt::NoModifier, QTest::lastMouseTimestamp);
    };
    // The 1000 ms gap keeps two separate clicks from ever pairing into a double-click.
    QTest::lastMouseTimestamp += SeparateClickGapMs;
    const QPointer<QWidget> alive(window);
    const int hopsBefore = hopsDelivered_;
    for (int click = 0; click < (twice ? 2 : 1); ++click) {
        if (click > 0) {
            // A second click queued behind one whose handler ran the event loop (a modal window,
            // a run) was delivered in that loop, not after it.
            if (hopsDelivered_ != hopsBefore) {
                log(QStringLiteral("  second click already spent: the first ran the event loop"));
                return;
            }
            // The first click closed the window: the second lands on whatever lay beneath.
            if (!alive || !alive->isVisible()) {
                log(QStringLiteral("  second click lost: the first closed the window"));
                return;
            }
            QTest::lastMouseTimestamp += DoubleClickGapMs;
        }
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        QTest::lastMouseTimestamp += PressHoldMs;
        // After the release no button is held, while the event names the left button as the one
        // that changed.
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// The release is skipped if the press destroyed the window. This function uses no driver state;
// lambdas that capture nothing call it.
void Monkey::Driver::sendKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle)
        return;
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
    if (handle)
        qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
}

// Types one key per character. Typing stops if the window is deleted or hidden, or if a key ran
// the event loop.
void Monkey::Driver::typeText(QWidget* window, const QString& text)
{
    QPointer<QWidget> guard(window);
    const int hopsBefore = hopsDelivered_;
    for (const QChar c : text) {
        // Keys typed behind one that ran the event loop went to whatever had the keyboard then.
        if (!guard || !window->isVisible() || hopsDelivered_ != hopsBefore)
            return;
        sendKey(window, keyFor(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

// Returns every descendant except separate windows, and excludes hidden, disabled and fully
// clipped widgets.
QList<QWidget*> Monkey::Driver::candidates(QWidget* target) const
{
    QList<QWidget*> found;
    for (QWidget* widget : target->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisible() || !widget->isEnabled())
            continue;
        if (!onScreenRect(widget, target).isEmpty())
            found << widget;
    }
    return found;
}

QWidget* Monkey::Driver::pickWidget(QWidget* target)
{
    const QList<QWidget*> all = candidates(target);
    if (all.isEmpty())
        return nullptr;
    QList<QWidget*> controls;
    for (QWidget* widget : all)
        if (isControl(widget))
            controls << widget;
    // 60% of the time the pool is the controls, when there are any; otherwise it is every
    // candidate.
    const QList<QWidget*>& pool = !controls.isEmpty() && chance(ControlShare) ? controls : all;
    double total = 0;
    for (QWidget* widget : pool)
        total += isWayOut(widget) ? WayOutWeight : 1.0;
    double draw = std::uniform_real_distribution<double>(0, total)(rng_);
    for (QWidget* widget : pool) {
        const double weight = isWayOut(widget) ? WayOutWeight : 1.0;
        if (draw < weight)
            return widget;
        draw -= weight;
    }
    // Reached only if rounding leaves the draw past the last weight.
    return pool.last();
}

QPoint Monkey::Driver::randomPointIn(const QRect& area)
{
    // A width or height of 0 or 1 gives the left or top edge itself.
    return { area.left() + below(area.width()), area.top() + below(area.height()) };
}

// Returns a uniform value from 0 to bound-1, and 0 for a bound of 1 or less. Every random choice
// draws from rng_, so adding or reordering a draw changes what a given seed replays.
int Monkey::Driver::below(int bound)
{
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(rng_);
}

bool Monkey::Driver::chance(double share)
{
    // A share of 0 never returns true.
    return std::uniform_real_distribution<double>(0, 1)(rng_) < share;
}

} // namespace quenlow
