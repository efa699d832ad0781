/*
 * Builds the debts tab from three parts: the DebtsModel table, a line of totals under it and a
 * column of buttons to its right. Insert, Delete and Ctrl+Up/Down are bound to the table. Every
 * change goes through PlanSession, never the model. The panel listens to the session's signals to
 * select the touched row, redraw the totals and enable the buttons, so a change ends the same way
 * wherever it started. Add and Edit open a modal DebtDialog and pass its accepted debt to the
 * session. Moves and sorts report what they did through told.
 */
#include "planner/debts/DebtsPanel.h"

#include "engine/PlanStrategyNames.h"
#include "planner/debts/DebtDialog.h"
#include "planner/debts/DebtRules.h"
#include "planner/debts/DebtsModel.h"
#include "planner/debts/DebtsView.h"
#include "planner/PlanSession.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenlow {

namespace {

QLabel* total(const char* name, const QString& accessibleName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    // Bold 12-point text that the keyboard and mouse can select, so a figure can be copied.
    label->setFont(fonts::arial(12, true));
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return label;
}

// A key the table answers while it has the keyboard (Delete in a text box stays the box's).
void tableKey(QWidget* table, const QKeySequence& keys, QObject* receiver, std::function<void()> slot)
{
    // Parented to the table, so the action lives as long as the table does.
    auto* action = new QAction(table);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, receiver, std::move(slot));
    table->addAction(action);
}

QString strategyName(PlanStrategy strategy)
{
    const std::string_view title = StrategyTitle(strategy);
    // A string_view need not end in a terminator, so its length is passed along with its data.
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

}  // namespace

DebtsPanel::DebtsPanel(PlanSession& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("DebtsPanel"));
    model_ = new DebtsModel(session_, this);
    view_ = new DebtsView(*model_, this);
    view_->setObjectName(QStringLiteral("DebtsTable"));
    view_->setAccessibleName(QStringLiteral("Debts"));
    view_->setAccessibleDescription(QStringLiteral("Your debts in list order. Enter or F2 edits a cell, Insert adds a "
                                                   "debt, Delete deletes one, Ctrl+Up and Ctrl+Down move it"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(PlannerSpacing);
    layout->addWidget(view_, 0, 0);

    auto* totals = new QHBoxLayout;
    balance_ = total("TotalBalance", QStringLiteral("Current balance"), this);
    monthly_ = total("TotalMonthlyPayment", QStringLiteral("Monthly payments"), this);
    creditors_ = total("CreditorCount", QStringLiteral("Number of creditors"), this);
    totals->addWidget(balance_);
    totals->addSpacing(3 * PlannerSpacing);
    totals->addWidget(monthly_);
    totals->addSpacing(3 * PlannerSpacing);
    totals->addWidget(creditors_);
    totals->addStretch(1);
    layout->addLayout(totals, 1, 0);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(PlannerSpacing / 2);
    add_ = PlannerButton(QStringLiteral("&Add..."), "BtnAddDebt", QStringLiteral("Adds a debt at the end of the list (Insert)"), this);
    edit_ = PlannerButton(QStringLiteral("&Edit..."), "BtnEditDebt", QStringLiteral("Changes the chosen debt"), this);
    delete_ = PlannerButton(QStringLiteral("&Delete"), "BtnDeleteDebt", QStringLiteral("Deletes the chosen debt (Delete)"), this);
    up_ = PlannerButton(QStringLiteral("&Move Up"), "BtnMoveUp",
        QStringLiteral("Gives the chosen debt a higher place in the list (Ctrl+Up)"), this);
    down_ = PlannerButton(QStringLiteral("Move Do&wn"), "BtnMoveDown",
        QStringLiteral("Gives the chosen debt a lower place in the list (Ctrl+Down)"), this);
    sort_ = PlannerButton(QStringLiteral("S&ort by this strategy"), "BtnSortDebts",
        QStringLiteral("Orders the list as the chosen strategy pays the debts off; Custom Arrangement follows the list"), this);
    for (QPushButton* button : { add_, edit_, delete_, up_, down_, sort_ })
        buttons->addWidget(button);
    buttons->addStretch(1);
    // The buttons span both rows on the right; column 0 takes all spare width.
    layout->addLayout(buttons, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);

    connect(add_, &QPushButton::clicked, this, &DebtsPanel::addDebt);
    connect(edit_, &QPushButton::clicked, this, &DebtsPanel::editDebt);
    // Opened once the table's key or click is handled, not inside its handler.
    connect(view_, &DebtsView::formWanted, this, &DebtsPanel::editDebt, Qt::QueuedConnection);
    connect(delete_, &QPushButton::clicked, this, &DebtsPanel::deleteDebt);
    connect(up_, &QPushButton::clicked, this, &DebtsPanel::moveUp);
    connect(down_, &QPushButton::clicked, this, &DebtsPanel::moveDown);
    connect(sort_, &QPushButton::clicked, this, &DebtsPanel::sortDebts);
    // These actions are never disabled, so each slot checks for itself whether it may act.
    tableKey(view_, QKeySequence(Qt::Key_Insert), this, [this] { addDebt(); });
    tableKey(view_, QKeySequence(Qt::Key_Delete), this, [this] { deleteDebt(); });
    tableKey(view_, QKeySequence(Qt::CTRL | Qt::Key_Up), this, [this] { moveUp(); });
    tableKey(view_, QKeySequence(Qt::CTRL | Qt::Key_Down), this, [this] { moveDown(); });

    // The row a change touched becomes the chosen one, so the user sees it.
    connect(&session_, &PlanSession::debtInserted, view_, &DebtsView::selectRow);
    connect(&session_, &PlanSession::debtUpdated, view_, &DebtsView::selectRow);
    connect(&session_, &PlanSession::debtMoved, view_, [this](int, int to) { view_->selectRow(to); });
    connect(&session_, &PlanSession::debtRemoved, view_, [this](int row) {
        // The model has already dropped the row here. Removing row 2 of 3 selects row 1, and
        // emptying the list gives -1.
        view_->selectRow(std::min(row, model_->rowCount() - 1));
    });
    connect(&session_, &PlanSession::planChanged, this, &DebtsPanel::showTotals);
    connect(&session_, &PlanSession::planOpened, this, &DebtsPanel::showTotals);
    // Totals depend on the pledge as well as the debts, so more than debt changes redraw them.
    connect(&session_, &PlanSession::settingsChanged, this, &DebtsPanel::showTotals);
    connect(&session_, &PlanSession::storeTouched, this, &DebtsPanel::enableActions);
    // A new current row changes which buttons apply and is passed on with its index, -1 for none.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        enableActions();
        Q_EMIT selectedDebtChanged(selectedDebt());
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // A plan shown afresh starts on its first debt, so Edit and Delete work at once.
        view_->selectRow(0);
        enableActions();
        Q_EMIT selectedDebtChanged(selectedDebt());
    });
    // Done here as well as on reset, because the model was filled before that connection existed.
    view_->selectRow(0);
    showTotals();
}

int DebtsPanel::selectedDebt() const
{
    return view_->currentRow();
}

void DebtsPanel::showTotals()
{
    // Totals come from the session's plan, not the model's copy, and sum whole cents in 64 bits.
    const std::vector<Debt>& debts = session_.plan().Debts;
    std::int64_t balance = 0;
    std::int64_t monthly = 0;
    for (const Debt& debt : debts) {
        balance += debt.BalanceCents;
        monthly += debt.MonthlyPaymentCents;
    }
    balance_->setText(QStringLiteral("Current balance: %1").arg(dollarsText(balance)));
    // The budget the plan spends each month is the payments and the pledge together.
    const std::int64_t pledge = session_.plan().PledgeCents;
    QString payments = QStringLiteral("Monthly payments: %1").arg(dollarsText(monthly));
    if (pledge > 0)
        payments += QStringLiteral(" + %1 pledge = %2 a month").arg(dollarsText(pledge), dollarsText(monthly + pledge));
    monthly_->setText(payments);
    creditors_->setText(QStringLiteral("Number of creditors: %1").arg(debts.size()));
    enableActions();
}

void DebtsPanel::enableActions()
{
    const bool editable = session_.editable();
    const int row = selectedDebt();
    const int count = model_->rowCount();
    // Add stops at MaxDebtsInPlan. Up needs a row above and Down a row below. Sort needs two debts
    // and a strategy other than Custom, whose order is the list itself.
    add_->setEnabled(editable && std::size_t(count) < MaxDebtsInPlan);
    edit_->setEnabled(editable && row >= 0);
    delete_->setEnabled(editable && row >= 0);
    up_->setEnabled(editable && row > 0);
    down_->setEnabled(editable && row >= 0 && row + 1 < count);
    sort_->setEnabled(editable && count > 1 && session_.plan().Strategy != PlanStrategy::Custom);
}

// Adds a debt at the end without a form. It returns false without inserting when the plan is
// read-only or full, or when PrepareToJoin returns a value that tests true.
bool DebtsPanel::appendDebt(Debt debt)
{
    const std::vector<Debt>& debts = session_.plan().Debts;
    if (!session_.editable() || debts.size() >= MaxDebtsInPlan)
        return false;
    if (PrepareToJoin(debts, debt))
        return false;
    return session_.insertDebt(int(debts.size()), debt);
}

void DebtsPanel::addDebt()
{
    if (!session_.editable())
        return;
    // The limit is told to the user here, because the Insert key reaches this slot even when the
    // button is disabled.
    if (session_.plan().Debts.size() >= MaxDebtsInPlan) {
        showInformation(QStringLiteral("A plan holds at most %1 debts.").arg(MaxDebtsInPlan), window());
        return;
    }
    // -1 marks a new debt, and the value-initialized Debt gives the form its starting values.
    DebtDialog dialog(session_.plan(), -1, {}, window());
    if (dialog.exec() == QDialog::Accepted && dialog.debt())
        session_.insertDebt(int(session_.plan().Debts.size()), *dialog.debt());
    // Focus returns to the table whether or not the form was accepted, so the table's keys work
    // again.
    view_->setFocus();
}

void DebtsPanel::editDebt()
{
    const int row = selectedDebt();
    if (!session_.editable() || row < 0)
        return;
    // row names the debt of the plan the form replaces, and its current values fill the boxes.
    DebtDialog dialog(session_.plan(), row, session_.plan().Debts[std::size_t(row)], window());
    if (dialog.exec() == QDialog::Accepted && dialog.debt())
        session_.updateDebt(row, *dialog.debt());
    view_->setFocus();
}

void DebtsPanel::deleteDebt()
{
    const int row = selectedDebt();
    // The connection to debtRemoved above then picks the row that takes its place.
    if (session_.editable() && row >= 0)
        session_.deleteDebt(row);
}

void DebtsPanel::move(int by)
{
    const int row = selectedDebt();
    const int to = row + by;
    // by is -1 or +1, and the target must lie inside the table, so Up on row 0 or Down on the last
    // row does nothing.
    if (!session_.editable() || row < 0 || to < 0 || to >= model_->rowCount())
        return;
    // Read before moving, because a move switches any other strategy to Custom, and only that
    // switch is told.
    const bool custom = session_.plan().Strategy == PlanStrategy::Custom;
    // Copied before moveDebt, so the message names the debt that moved.
    const QString name = QString::fromStdString(session_.plan().Debts[std::size_t(row)].Name);
    // The list is Custom Arrangement's order: a move on another strategy switches to it.
    if (session_.moveDebt(row, to) && !custom)
        Q_EMIT told(QStringLiteral("Moved %1 %2 and switched the plan to %3, which pays the debts off in list order.")
                        .arg(name, by < 0 ? QStringLiteral("up") : QStringLiteral("down"), strategyName(PlanStrategy::Custom)));
}

void DebtsPanel::moveUp()
{
    move(-1);
}

void DebtsPanel::moveDown()
{
    move(1);
}

void DebtsPanel::sortDebts()
{
    // A copy taken before sorting tells a sort that changed nothing from one that reordered the
    // list.
    const std::vector<Debt> before = session_.plan().Debts;
    if (!session_.sortDebts())
        return;
    const QString strategy = strategyName(session_.plan().Strategy);
    // An unchanged list still counts as sorted, and the user is told it was in that order already.
    if (session_.plan().Debts == before)
        Q_EMIT told(QStringLiteral("The list is in %1 order already.").arg(strategy));
    else
        Q_EMIT told(QStringLiteral("Sorted the list in %1 order; %2 now pays the debts off in this order.")
                        .arg(strategy, strategyName(PlanStrategy::Custom)));
}

}  // namespace quenlow
