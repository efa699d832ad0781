#include "planner/PlannerWindow.h"

#include "engine/ExampleDebts.h"
#include "planner/changes/ChangesModel.h"
#include "planner/changes/ChangesPanel.h"
#include "planner/changes/ChangesTab.h"
#include "planner/debts/DebtsPanel.h"
#include "planner/debts/DebtsView.h"
#include "planner/EmptyPlanPanel.h"
#include "planner/GripSplitter.h"
#include "planner/LastPlan.h"
#include "planner/PlanChooser.h"
#include "planner/PlanExplanationsWindow.h"
#include "planner/PlannerFit.h"
#include "planner/debts/DebtsModel.h"
#include "planner/print/PlanPrint.h"
#include "planner/results/PlanResultsView.h"
#include "planner/PlanNameDialog.h"
#include "planner/PlanSession.h"
#include "planner/PlanSettingsPanel.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace quenlow {

namespace {

// The least the window may be: the bottom row's buttons and this much of the plan above them,
// which scrolls when the window is smaller than it needs. Small enough for 1024x768 at scale 1
// and 1280x800 at scale 2 with a frame around it.
constexpr QSize SmallestSize { 480, 300 };
const QString GeometryKey = QStringLiteral("planner/geometry");
const QString SplitterKey = QStringLiteral("planner/splitter");
constexpr int StoreWatchMs = 2000;

// The plan inside the scroll area. Its height for a width is not passed on: the scroll area
// would take the preferred height of everything in it for the least, and scroll long before
// the controls are at their smallest. The wrapped lines in it keep their lines whole themselves.
class ScrolledPlan final : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return false; }
};

// The window's status lines, selectable so a reason can be copied.
QLabel* messageLine(const char* name, const QString& accessibleName, QRgb color, QWidget* parent)
{
    QLabel* label = PlannerMessageLine(name, accessibleName, color, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// `button` shows `action`: it triggers it, is enabled with it and names the step in its tip.
void showAction(QPushButton* button, QAction* action, const QString& keys)
{
    const QString idle = button->toolTip();
    const auto follow = [button, action, keys, idle] {
        button->setEnabled(action->isEnabled());
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        button->setToolTip(action->isEnabled() ? QStringLiteral("%1 (%2)").arg(text, keys) : idle);
    };
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, follow);
    follow();
}

}  // namespace

PlannerWindow::PlannerWindow(PlanStore& store, QWidget* parent)
    : QWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("PlannerWindow"));
    ApplyPlannerLook(this);
    session_ = new PlanSession(store_, this);
    openFirstPlan();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(PlannerSpacing, PlannerSpacing, PlannerSpacing, PlannerSpacing);
    outer->setSpacing(PlannerSpacing);

    // Everything but the bottom row scrolls when the window is smaller than it needs, so Close,
    // Print and Undo stay on a small screen.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PlannerScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);  // Tab goes through to the controls, and scrolls to them
    auto* holder = new QWidget(scroll_);
    auto* held = new QVBoxLayout(holder);
    held->setContentsMargins(0, 0, 0, 0);
    auto* content = new ScrolledPlan(holder);
    content->setObjectName(QStringLiteral("PlannerContent"));
    held->addWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(PlannerSpacing);

    chooser_ = new PlanChooser(*session_, content);
    layout->addWidget(chooser_);
    auto* status = new QHBoxLayout;
    status->setSpacing(PlannerSpacing);
    saveStatus_ = messageLine("SaveStatus", QStringLiteral("Saving"), colors::Maroon, content);
    status->addWidget(saveStatus_, 1);
    reload_ = PlannerButton(QStringLiteral("Re&load"), "BtnReloadPlans",
        QStringLiteral("Reads your plans again from the file"), content);
    status->addWidget(reload_, 0, Qt::AlignTop);
    layout->addLayout(status);
    notice_ = messageLine("PlannerNotice", QStringLiteral("Notice"), colors::DarkBlue, content);
    layout->addWidget(notice_);
    settings_ = new PlanSettingsPanel(*session_, content);
    layout->addWidget(settings_);

    splitter_ = new GripSplitter(Qt::Vertical, content);
    splitter_->setObjectName(QStringLiteral("PlannerSplitter"));
    splitter_->setChildrenCollapsible(false);
    debts_ = new DebtsPanel(*session_, content);
    changes_ = new ChangesPanel(*session_, content);
    QTabWidget* debtsAndChanges = DebtsAndChangesTabs(*session_, debts_, changes_, splitter_);
    stack_ = new QStackedWidget(splitter_);
    stack_->setObjectName(QStringLiteral("ResultsStack"));
    results_ = new PlanResultsView(stack_);
    results_->setObjectName(QStringLiteral("PlanResults"));
    results_->setAccessibleName(QStringLiteral("Results"));
    if (auto* tabs = results_->findChild<QTabWidget*>(QStringLiteral("ResultTabs")))
        ApplySilverTabs(tabs);
    empty_ = new EmptyPlanPanel(stack_);
    stack_->addWidget(results_);
    stack_->addWidget(empty_);
    splitter_->addWidget(debtsAndChanges);
    splitter_->addWidget(stack_);
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 3);
    // The handle is an object of its own to screen readers: say what dragging it does.
    splitter_->handle(1)->setAccessibleName(QStringLiteral("Divider between the debts and the results"));
    layout->addWidget(splitter_, 1);
    for (QLabel* label : content->findChildren<QLabel*>())
        if (label->wordWrap())
            KeepWrappedLinesWhole(label);
    scroll_->setWidget(holder);
    outer->addWidget(scroll_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(PlannerSpacing);
    undo_ = PlannerButton(QStringLiteral("&Undo"), "BtnUndo", QStringLiteral("Takes back the last change (Ctrl+Z)"), this);
    redo_ = PlannerButton(QStringLiteral("&Redo"), "BtnRedo", QStringLiteral("Makes the change taken back again (Ctrl+Shift+Z)"), this);
    print_ = PlannerButton(QStringLiteral("Prin&t..."), "BtnPrintPlan", QStringLiteral("Prints the plan with its schedule"), this);
    exportSchedule_ = PlannerButton(QStringLiteral("E&xport schedule..."), "BtnExportSchedule",
        QStringLiteral("Saves the month-by-month schedule as a CSV file"), this);
    auto* close = PlannerButton(QStringLiteral("&Close"), "BtnClose", QStringLiteral("Closes the planner; your plans are kept"), this);
    for (QPushButton* button : { undo_, redo_ })
        bottom->addWidget(button);
    bottom->addStretch(1);
    for (QPushButton* button : { print_, exportSchedule_, close })
        bottom->addWidget(button);
    outer->addLayout(bottom);
    // Never narrower than the bottom row, whatever the fonts and scale.
    setMinimumSize(QSize(bottom->minimumSize().width() + 2 * PlannerSpacing, 0).expandedTo(SmallestSize));

    // Undo and redo from anywhere in the window; a text box being typed in keeps its own.
    QUndoStack& stack = session_->undoStack();
    QAction* undoAction = stack.createUndoAction(this, QStringLiteral("Undo"));
    undoAction->setShortcuts(QKeySequence::Undo);
    QAction* redoAction = stack.createRedoAction(this, QStringLiteral("Redo"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys : { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) })
        if (!redoKeys.contains(keys))
            redoKeys << keys;
    redoAction->setShortcuts(redoKeys);
    auto* printAction = new QAction(QStringLiteral("Print"), this);
    printAction->setShortcut(QKeySequence::Print);
    auto* explainAction = new QAction(QStringLiteral("How the plan works"), this);
    explainAction->setShortcut(QKeySequence(Qt::Key_F1));
    // The result tabs from anywhere in the window, as a tab widget does while it has the keyboard.
    auto* nextTabAction = new QAction(QStringLiteral("Next result tab"), this);
    nextTabAction->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown) });
    auto* previousTabAction = new QAction(QStringLiteral("Previous result tab"), this);
    previousTabAction->setShortcuts({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp) });
    for (QAction* action : { undoAction, redoAction, printAction, explainAction, nextTabAction, previousTabAction }) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(explainAction, &QAction::triggered, this, &PlannerWindow::showExplanations);
    connect(nextTabAction, &QAction::triggered, this, [this] { turnResultTab(1); });
    connect(previousTabAction, &QAction::triggered, this, [this] { turnResultTab(-1); });
    connect(printAction, &QAction::triggered, this, &PlannerWindow::printPlan);
    showAction(undo_, undoAction, QStringLiteral("Ctrl+Z"));
    showAction(redo_, redoAction, QStringLiteral("Ctrl+Shift+Z"));

    connect(print_, &QPushButton::clicked, this, &PlannerWindow::printPlan);
    connect(exportSchedule_, &QPushButton::clicked, this, &PlannerWindow::exportSchedule);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(chooser_, &PlanChooser::told, this, &PlannerWindow::tell);
    connect(debts_, &DebtsPanel::told, this, &PlannerWindow::tell);
    connect(empty_, &EmptyPlanPanel::addDebtChosen, debts_, &DebtsPanel::addDebt);
    connect(empty_, &EmptyPlanPanel::importChosen, chooser_, &PlanChooser::importDebts);
    connect(empty_, &EmptyPlanPanel::examplesChosen, this, &PlannerWindow::useExampleCards);
    connect(results_, &PlanResultsView::strategyChosen, this, [this](PlanStrategy strategy) {
        PlanSettings settings = SettingsOf(session_->plan());
        settings.Strategy = strategy;
        session_->changeSettings(settings);
    });
    connect(debts_, &DebtsPanel::selectedDebtChanged, results_, &PlanResultsView::setSelectedDebt);
    // The results tell which changes change nothing.
    connect(results_, &PlanResultsView::resultsChanged, changes_->model(), &ChangesModel::setResults);
    // What the line said was about the plan as it was: a change or another plan clears it (what
    // a change has to say is told after it).
    connect(session_, &PlanSession::planOpened, this, [this] { tell({}); });
    connect(session_, &PlanSession::planChanged, this, [this] { tell({}); });
    connect(session_, &PlanSession::planOpened, this, [this] {
        // Another plan's results start at the top; an edited plan's keep their place.
        results_->startAtTop();
        showPlan();
    });
    connect(session_, &PlanSession::plansListed, this, &PlannerWindow::showPlan);
    connect(session_, &PlanSession::planChanged, this, &PlannerWindow::showResults);
    connect(session_, &PlanSession::storeTouched, this, &PlannerWindow::showStoreState);
    connect(reload_, &QPushButton::clicked, this, &PlannerWindow::reloadPlans);
    // Taking over costs one try of the lock file while the other copy still has it.
    storeWatch_ = new QTimer(this);
    storeWatch_->setObjectName(QStringLiteral("StoreWatch"));
    storeWatch_->setInterval(StoreWatchMs);
    connect(storeWatch_, &QTimer::timeout, this, &PlannerWindow::takeOverPlans);

    // The debts table's payment columns bring the explanation of their payment.
    const auto explainColumn = [this] {
        const QModelIndex cell = debts_->view()->currentIndex();
        if (!cell.isValid())
            return;
        const DebtField field = DebtsModel::fieldOf(cell.column());
        if (field == DebtField::MonthlyPayment)
            settings_->explain(PlanTopic::MonthlyPayment);
        else if (field == DebtField::MinimumPayment)
            settings_->explain(PlanTopic::MinimumPayment);
    };
    // Both are cut when the window starts to go: focus moves and selections change while Qt
    // takes its widgets apart, after this class is gone.
    explainConnections_[0] = connect(debts_->view()->selectionModel(), &QItemSelectionModel::currentChanged, settings_,
        [this, explainColumn] {
            if (debts_->view()->hasFocus())
                explainColumn();
        });
    explainConnections_[1] = connect(qApp, &QApplication::focusChanged, settings_,
        [this, explainColumn](QWidget*, QWidget* now) {
            if (now == debts_->view())
                explainColumn();
        });

    QSettings settings;
    const bool remembered = restoreGeometry(settings.value(GeometryKey).toByteArray());
    fitScreen(remembered ? geometry() : QRect());
    splitter_->restoreState(settings.value(SplitterKey).toByteArray());
    showPlan();
    showStoreState();
    debts_->view()->setFocus();
}

PlannerWindow::~PlannerWindow()
{
    for (const QMetaObject::Connection& connection : explainConnections_)
        disconnect(connection);
}

QUndoStack& PlannerWindow::undoStack() const
{
    return session_->undoStack();
}

PlanId PlannerWindow::currentPlan() const
{
    return session_->currentPlan();
}

void PlannerWindow::openPlan(PlanId id)
{
    session_->openPlan(id);
}

void PlannerWindow::openFirstPlan()
{
    const std::vector<PlanSummary> plans = store_.plans();
    if (session_->openPlan(LastOpenPlan()))
        return;
    if (!plans.empty()) {
        session_->openPlan(plans.front().Id);
        return;
    }
    // The very first plan: there is nothing to take back, so it is not an undo step.
    DebtPlan content;
    const QDate today = platform().localDateTime().date();
    content.Start = { today.year(), today.month() };
    if (const PlanId id = store_.createPlan(FirstPlanName, content))
        session_->openPlan(id);
}

void PlannerWindow::showPlan()
{
    results_->setStrategyChoiceEnabled(session_->editable());
    const QString name = session_->planName();
    setWindowTitle(name.isEmpty() ? QStringLiteral("My Debt Plan") : QStringLiteral("My Debt Plan - %1").arg(name));
    setAccessibleName(windowTitle());
    showResults();
}

void PlannerWindow::showResults()
{
    const DebtPlan& plan = session_->plan();
    const bool empty = plan.Debts.empty();
    print_->setEnabled(!empty);
    exportSchedule_->setEnabled(!empty);
    if (empty) {
        empty_->setEnabled(session_->editable());
        stack_->setCurrentWidget(empty_);
        return;
    }
    results_->setPlan(plan, debts_->selectedDebt());
    stack_->setCurrentWidget(results_);
}

void PlannerWindow::showStoreState()
{
    QString status;
    if (store_.saveState() != SaveState::Saved)
        status = store_.stateReason();
    else if (session_->currentPlan() == 0)
        status = QStringLiteral("There is no plan to show.");
    saveStatus_->setText(status);
    saveStatus_->setVisible(!status.isEmpty());
    const bool readOnly = store_.saveState() == SaveState::ReadOnly;
    reload_->setVisible(readOnly);
    if (readOnly != storeWatch_->isActive())
        readOnly ? storeWatch_->start() : storeWatch_->stop();
    QStringList notices = store_.takeNotices();
    // The read-only reason is already on the status line.
    notices.removeAll(status);
    if (!notices.isEmpty())
        tell(notices.join(QLatin1Char('\n')));
}

void PlannerWindow::reloadPlans()
{
    store_.reload();
    showReadPlans();
}

void PlannerWindow::takeOverPlans()
{
    if (store_.takeOverIfFree())
        showReadPlans();
}

void PlannerWindow::showReadPlans()
{
    // The plans were read afresh: the open plan again (it may have changed or gone), the list,
    // and every control enabled as the store now allows.
    openFirstPlan();
    Q_EMIT session_->plansListed();
    showStoreState();
}

void PlannerWindow::tell(const QString& text)
{
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

bool PlannerWindow::addDebt(const Debt& debt)
{
    const bool added = debts_->appendDebt(debt);
    if (added)
        tell(QStringLiteral("%1 was added to %2.")
                 .arg(QString::fromStdString(session_->plan().Debts.back().Name), session_->planName()));
    return added;
}

bool PlannerWindow::updateDebt(int index, const Debt& debt)
{
    const bool updated = session_->updateDebt(index, debt);
    if (updated)
        tell(QStringLiteral("%1 was updated in %2.").arg(QString::fromStdString(debt.Name), session_->planName()));
    return updated;
}

void PlannerWindow::useExampleCards()
{
    if (session_->replaceDebts(ExampleCardDebts(), QStringLiteral("Example cards")))
        debts_->view()->setFocus();
}

void PlannerWindow::printPlan()
{
    // The plan as it is now: results still being worked out are waited for.
    if (const std::shared_ptr<const PlanResults> results = results_->waitForResults())
        ChooseAndPrintPlan(this, session_->planName(), *results);
}

void PlannerWindow::exportSchedule()
{
    // The plan as it is now: results still being worked out are waited for.
    if (const std::shared_ptr<const PlanResults> results = results_->waitForResults())
        ChooseAndExportSchedule(this, session_->planName(), *results);
}

void PlannerWindow::fitScreen(const QRect& remembered)
{
    QScreen* on = remembered.isValid() ? QGuiApplication::screenAt(remembered.center()) : nullptr;
    if (!on)
        on = screen();
    if (isMaximized() || isFullScreen())
        return;
    setGeometry(PlannerOpeningGeometry(remembered, on->availableGeometry(), minimumSize()));
}

void PlannerWindow::showExplanations()
{
    if (!explanations_)
        explanations_ = new PlanExplanationsWindow(this);
    explanations_->showTopic(settings_->explanation().Title);
    explanations_->show();
    explanations_->raise();
    explanations_->activateWindow();
}

void PlannerWindow::turnResultTab(int by)
{
    auto* tabs = results_->findChild<QTabWidget*>(QStringLiteral("ResultTabs"));
    if (!tabs || stack_->currentWidget() != results_ || tabs->count() == 0)
        return;
    tabs->setCurrentIndex((tabs->currentIndex() + by + tabs->count()) % tabs->count());
}

void PlannerWindow::rememberPlace() const
{
    QSettings settings;
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(SplitterKey, splitter_->saveState());
}

bool PlannerWindow::unsavedChangesSettled()
{
    if (!store_.hasUnsavedChanges())
        return true;
    store_.reload();  // one more try before asking
    showStoreState();
    if (!store_.hasUnsavedChanges())
        return true;
    const QString file = QDir::toNativeSeparators(store_.databasePath());
    const QString question = QStringLiteral("Your latest changes to your plans could not be saved in %1.\n\n"
                                            "Save a copy of your plans in another file before the planner closes? "
                                            "If not, those changes are lost.")
                                 .arg(file);
    if (!platform().askYesNo(question, this))
        return true;
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(QStringLiteral("My plans.sqlite"));
    const QString path = platform().saveFileName(QStringLiteral("Save a copy of your plans"), suggested,
        QStringLiteral("Plans files (*.sqlite);;All files (*)"), this);
    if (path.isEmpty())
        return false;  // the planner stays open, the changes with it
    const QString shown = QDir::toNativeSeparators(path);
    if (QString error = store_.saveCopyAs(path); !error.isEmpty()) {
        error[0] = error[0].toUpper();
        showError(QStringLiteral("Your plans could not be saved as\n%1\n\n%2.").arg(shown, error), this);
        return false;
    }
    showInformation(QStringLiteral("Your plans are saved as\n%1\n\nTo use them again, put that file in place of %2 "
                                   "while Quenlow is closed.")
                        .arg(shown, file),
        this);
    return true;
}

void PlannerWindow::closeEvent(QCloseEvent* event)
{
    if (!unsavedChangesSettled()) {
        event->ignore();
        return;
    }
    rememberPlace();
    QWidget::closeEvent(event);
}

}  // namespace quenlow
