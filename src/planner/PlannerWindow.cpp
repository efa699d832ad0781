#include "planner/PlannerWindow.h"

#include "engine/ExampleDebts.h"
#include "planner/debts/DebtsPanel.h"
#include "planner/debts/DebtsView.h"
#include "planner/EmptyPlanPanel.h"
#include "planner/LastPlan.h"
#include "planner/PlanChooser.h"
#include "planner/print/PlanPrint.h"
#include "planner/results/PlanResultsView.h"
#include "planner/PlanSession.h"
#include "planner/PlanSettingsPanel.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace quenlow {

namespace {

constexpr QSize DefaultSize { 1040, 760 };
constexpr QSize SmallestSize { 820, 600 };
const QString GeometryKey = QStringLiteral("planner/geometry");
const QString SplitterKey = QStringLiteral("planner/splitter");
const QString FirstPlanName = QStringLiteral("My plan");
constexpr int StoreWatchMs = 2000;

// The window's status lines, selectable so a reason can be copied.
QLabel* messageLine(const char* name, const QString& accessibleName, QRgb color, QWidget* parent)
{
    QLabel* label = PlannerMessageLine(name, accessibleName, color, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

}  // namespace

PlannerWindow::PlannerWindow(PlanStore& store, QWidget* parent)
    : QWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("PlannerWindow"));
    ApplyPlannerLook(this);
    session_ = new PlanSession(store_, this);
    openFirstPlan();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(PlannerSpacing, PlannerSpacing, PlannerSpacing, PlannerSpacing);
    layout->setSpacing(PlannerSpacing);

    chooser_ = new PlanChooser(*session_, this);
    layout->addWidget(chooser_);
    auto* status = new QHBoxLayout;
    status->setSpacing(PlannerSpacing);
    saveStatus_ = messageLine("SaveStatus", QStringLiteral("Saving"), colors::Maroon, this);
    status->addWidget(saveStatus_, 1);
    reload_ = PlannerButton(QStringLiteral("Reload"), "BtnReloadPlans",
        QStringLiteral("Reads your plans again from the file"), this);
    status->addWidget(reload_, 0, Qt::AlignTop);
    layout->addLayout(status);
    notice_ = messageLine("PlannerNotice", QStringLiteral("Notice"), colors::DarkBlue, this);
    layout->addWidget(notice_);
    layout->addWidget(new PlanSettingsPanel(*session_, this));

    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("PlannerSplitter"));
    splitter_->setChildrenCollapsible(false);
    debts_ = new DebtsPanel(*session_, splitter_);
    stack_ = new QStackedWidget(splitter_);
    stack_->setObjectName(QStringLiteral("ResultsStack"));
    results_ = new PlanResultsView(stack_);
    results_->setObjectName(QStringLiteral("PlanResults"));
    results_->setAccessibleName(QStringLiteral("Results"));
    empty_ = new EmptyPlanPanel(stack_);
    stack_->addWidget(results_);
    stack_->addWidget(empty_);
    splitter_->addWidget(debts_);
    splitter_->addWidget(stack_);
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 3);
    // The handle is an object of its own to screen readers: say what dragging it does.
    splitter_->handle(1)->setAccessibleName(QStringLiteral("Divider between the debts and the results"));
    layout->addWidget(splitter_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(PlannerSpacing);
    undo_ = PlannerButton(QStringLiteral("Und&o"), "BtnUndo", QStringLiteral("Takes back the last change (Ctrl+Z)"), this);
    redo_ = PlannerButton(QStringLiteral("&Redo"), "BtnRedo", QStringLiteral("Makes the change taken back again (Ctrl+Shift+Z)"), this);
    print_ = PlannerButton(QStringLiteral("Print..."), "BtnPrintPlan", QStringLiteral("Prints the plan with its schedule"), this);
    exportSchedule_ = PlannerButton(QStringLiteral("Export schedule..."), "BtnExportSchedule",
        QStringLiteral("Saves the month-by-month schedule as a CSV file"), this);
    auto* close = PlannerButton(QStringLiteral("Close"), "BtnClose", QStringLiteral("Closes the planner; your plans are kept"), this);
    for (QPushButton* button : { undo_, redo_ })
        bottom->addWidget(button);
    bottom->addStretch(1);
    for (QPushButton* button : { print_, exportSchedule_, close })
        bottom->addWidget(button);
    layout->addLayout(bottom);
    // Never smaller than the controls need, whatever the fonts and scale.
    setMinimumSize(layout->minimumSize().expandedTo(SmallestSize));

    // Undo and redo from anywhere in the window; a text box being typed in keeps its own.
    QUndoStack& stack = session_->undoStack();
    auto* undoAction = new QAction(QStringLiteral("Undo"), this);
    undoAction->setShortcut(QKeySequence::Undo);
    auto* redoAction = new QAction(QStringLiteral("Redo"), this);
    redoAction->setShortcuts({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    auto* printAction = new QAction(QStringLiteral("Print"), this);
    printAction->setShortcut(QKeySequence::Print);
    for (QAction* action : { undoAction, redoAction, printAction }) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(undoAction, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(printAction, &QAction::triggered, this, &PlannerWindow::printPlan);
    connect(undo_, &QPushButton::clicked, &stack, &QUndoStack::undo);
    connect(redo_, &QPushButton::clicked, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::canUndoChanged, undo_, &QPushButton::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo_, &QPushButton::setEnabled);
    // The buttons themselves, not the window, are captured: the stack says it is empty again
    // while the window is being taken apart.
    connect(&stack, &QUndoStack::undoTextChanged, undo_, [button = undo_](const QString& text) {
        button->setToolTip(text.isEmpty() ? QString() : QStringLiteral("Undo %1 (Ctrl+Z)").arg(text));
    });
    connect(&stack, &QUndoStack::redoTextChanged, redo_, [button = redo_](const QString& text) {
        button->setToolTip(text.isEmpty() ? QString() : QStringLiteral("Redo %1 (Ctrl+Shift+Z)").arg(text));
    });
    undo_->setEnabled(false);
    redo_->setEnabled(false);

    connect(print_, &QPushButton::clicked, this, &PlannerWindow::printPlan);
    connect(exportSchedule_, &QPushButton::clicked, this, &PlannerWindow::exportSchedule);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(chooser_, &PlanChooser::told, this, &PlannerWindow::tell);
    connect(empty_, &EmptyPlanPanel::addDebtChosen, debts_, &DebtsPanel::addDebt);
    connect(empty_, &EmptyPlanPanel::importChosen, chooser_, &PlanChooser::importDebts);
    connect(empty_, &EmptyPlanPanel::examplesChosen, this, &PlannerWindow::useExampleCards);
    connect(results_, &PlanResultsView::strategyChosen, this, [this](PlanStrategy strategy) {
        PlanSettings settings = SettingsOf(session_->plan());
        settings.Strategy = strategy;
        session_->changeSettings(settings);
    });
    connect(debts_, &DebtsPanel::selectedDebtChanged, results_, &PlanResultsView::setSelectedDebt);
    connect(session_, &PlanSession::planOpened, this, &PlannerWindow::showPlan);
    connect(session_, &PlanSession::plansListed, this, &PlannerWindow::showPlan);
    connect(session_, &PlanSession::planChanged, this, &PlannerWindow::showResults);
    connect(session_, &PlanSession::storeTouched, this, &PlannerWindow::showStoreState);
    connect(reload_, &QPushButton::clicked, this, &PlannerWindow::reloadPlans);
    // Taking over costs one try of the lock file while the other copy still has it.
    storeWatch_ = new QTimer(this);
    storeWatch_->setObjectName(QStringLiteral("StoreWatch"));
    storeWatch_->setInterval(StoreWatchMs);
    connect(storeWatch_, &QTimer::timeout, this, &PlannerWindow::takeOverPlans);

    QSettings settings;
    if (!restoreGeometry(settings.value(GeometryKey).toByteArray()))
        resize(DefaultSize);
    splitter_->restoreState(settings.value(SplitterKey).toByteArray());
    showPlan();
    showStoreState();
    debts_->view()->setFocus();
}

PlannerWindow::~PlannerWindow() = default;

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

void PlannerWindow::useExampleCards()
{
    if (session_->replaceDebts(ExampleCardDebts(), QStringLiteral("Example cards")))
        debts_->view()->setFocus();
}

void PlannerWindow::printPlan()
{
    if (const std::shared_ptr<const PlanResults> shown = results_->results())
        ChooseAndPrintPlan(this, session_->planName(), *shown);
}

void PlannerWindow::exportSchedule()
{
    if (const std::shared_ptr<const PlanResults> shown = results_->results())
        ChooseAndExportSchedule(this, session_->planName(), *shown);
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
