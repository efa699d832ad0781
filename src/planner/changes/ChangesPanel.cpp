/*
 * Shows the open plan's changes in a list with Add, Edit and Delete buttons and keys. Each action
 * opens ChangeDialog on the session's plan and hands the result to the session; the list follows
 * through ChangesModel's reset. Across a reset, selectAfterReset_, set only around the session
 * call, names the plan index to choose; otherwise the row chosen before the reset is kept, clamped
 * to the new list. enableActions ties the buttons to session_.editable() and to whether a row is
 * chosen.
 */
#include "planner/changes/ChangesPanel.h"

#include "planner/changes/ChangeDialog.h"
#include "planner/changes/ChangesModel.h"
#include "planner/PlanSession.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"

#include <QAction>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace quenlow {

namespace {

// A key the list answers while it has the keyboard.
void listKey(QWidget* list, const QKeySequence& keys, QObject* receiver, std::function<void()> slot)
{
    // The action is a child of the list and goes with it. WidgetShortcut makes the key work only
    // while the list has the keyboard, so Delete typed elsewhere deletes no change.
    auto* action = new QAction(list);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, receiver, std::move(slot));
    list->addAction(action);
}

// The list, which says what it is for while it is empty (drawn in it, so it takes no room).
class ChangesView final : public QListView {
public:
    using QListView::QListView;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QListView::paintEvent(event);
        // The hint is drawn over the base painting only while there is no model or the model has
        // no rows.
        if (model() && model()->rowCount() > 0)
            return;
        QPainter painter(viewport());
        painter.setPen(colors::color(colors::DarkBlue));
        // The text keeps half the panel spacing from each edge of the viewport.
        const int margin = PlannerSpacing / 2;
        painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            QStringLiteral("No changes yet. Add a one-time extra payment (a bonus, a tax refund) or a new pledge from a "
                           "month on (a raise, a new expense): the results follow them."));
    }
};

}  // namespace

ChangesPanel::ChangesPanel(PlanSession& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("ChangesPanel"));
    model_ = new ChangesModel(session_, this);
    view_ = new ChangesView(this);
    view_->setObjectName(QStringLiteral("ChangesList"));
    view_->setModel(model_);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setUniformItemSizes(true);  // a thousand rows open at once
    view_->setAccessibleName(QStringLiteral("Changes"));
    view_->setAccessibleDescription(QStringLiteral("One-time extra payments and changes of the pledge money, by month. "
                                                   "Insert adds a change, Enter edits one, Delete deletes one"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(PlannerSpacing);
    layout->addWidget(view_, 0, 0);
    // The same letters as the debts' buttons, which are never shown beside these.
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(PlannerSpacing / 2);
    add_ = PlannerButton(QStringLiteral("&Add..."), "BtnAddChange",
        QStringLiteral("Adds an extra payment or a pledge change (Insert)"), this);
    edit_ = PlannerButton(QStringLiteral("&Edit..."), "BtnEditChange", QStringLiteral("Changes the chosen change (Enter)"), this);
    delete_ = PlannerButton(QStringLiteral("&Delete"), "BtnDeleteChange", QStringLiteral("Deletes the chosen change (Delete)"), this);
    for (QPushButton* button : { add_, edit_, delete_ })
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons, 0, 1);
    layout->setColumnStretch(0, 1);

    connect(add_, &QPushButton::clicked, this, &ChangesPanel::addChange);
    connect(edit_, &QPushButton::clicked, this, &ChangesPanel::editChange);
    connect(delete_, &QPushButton::clicked, this, &ChangesPanel::deleteChange);
    connect(view_, &QListView::doubleClicked, this, &ChangesPanel::editChange);
    listKey(view_, QKeySequence(Qt::Key_Insert), this, [this] { addChange(); });
    listKey(view_, QKeySequence(Qt::Key_Return), this, [this] { editChange(); });
    listKey(view_, QKeySequence(Qt::Key_Enter), this, [this] { editChange(); });
    listKey(view_, QKeySequence(Qt::Key_Delete), this, [this] { deleteChange(); });

    // The change a step touched becomes the chosen one; after an undo, the row where the list was.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { rowBeforeReset_ = view_->currentIndex().row(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // With three rows and the third chosen, an undo that takes one away leaves two rows, so
        // the clamp chooses row 1. On an empty list the clamp gives -1, and selectRow clears the
        // choice.
        const int row = selectAfterReset_ >= 0 ? model_->rowOf(selectAfterReset_) : rowBeforeReset_;
        selectRow(std::min(std::max(row, 0), model_->rowCount() - 1));
        enableActions();
    });
    // The buttons follow the chosen row and the session's read-only state, including the store
    // being taken over or released.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ChangesPanel::enableActions);
    connect(&session_, &PlanSession::storeTouched, this, &ChangesPanel::enableActions);
    connect(&session_, &PlanSession::plansListed, this, &ChangesPanel::enableActions);
    // On an empty list, index(0) is invalid, so the view starts with nothing chosen.
    selectRow(0);
    enableActions();
}

int ChangesPanel::selectedChange() const
{
    // -1 when no row is chosen.
    return model_->changeAt(view_->currentIndex().row());
}

void ChangesPanel::selectRow(int row)
{
    if (row < 0) {
        // A negative row clears the current index rather than choosing the first row.
        view_->setCurrentIndex({});
        return;
    }
    view_->setCurrentIndex(model_->index(row));
}

void ChangesPanel::enableActions()
{
    const bool editable = session_.editable();
    const bool chosen = selectedChange() >= 0;
    add_->setEnabled(editable);
    edit_->setEnabled(editable && chosen);
    delete_->setEnabled(editable && chosen);
}

void ChangesPanel::addChange()
{
    // The list's keys are never disabled with the buttons, so each action checks again whether the
    // plan can change.
    if (!session_.editable())
        return;
    const std::size_t count = session_.plan().Changes.size();
    // The limit is checked before the form opens, so a full plan never asks for a change it cannot
    // take.
    if (count >= MaxChangesInPlan) {
        showInformation(QStringLiteral("A plan holds at most %1 changes.").arg(QLocale(QLocale::English).toString(qlonglong(MaxChangesInPlan))),
            window());
        return;
    }
    ChangeDialog dialog(session_.plan(), std::nullopt, window());
    if (dialog.exec() == QDialog::Accepted && dialog.change()) {
        // Set only for the session call, to the index a change appended at the end would take, so
        // a reset during the call chooses the new change. Any later reset, such as an undo, falls
        // back to the row that was chosen.
        selectAfterReset_ = int(count);
        session_.addChange(*dialog.change());
        selectAfterReset_ = -1;
    }
    // The keyboard returns to the list so its keys work again, whether the form was accepted or
    // cancelled.
    view_->setFocus();
}

void ChangesPanel::editChange()
{
    const int index = selectedChange();
    if (!session_.editable() || index < 0)
        return;
    ChangeDialog dialog(session_.plan(), session_.plan().Changes[std::size_t(index)], window());
    if (dialog.exec() == QDialog::Accepted && dialog.change()) {
        // The edited change keeps its plan index, so after re-sorting by month its row is found
        // wherever the new month puts it.
        selectAfterReset_ = index;
        session_.updateChange(index, *dialog.change());
        selectAfterReset_ = -1;
    }
    view_->setFocus();
}

void ChangesPanel::deleteChange()
{
    const int index = selectedChange();
    // Deleting asks nothing; the list then keeps the row that was chosen, clamped to the shorter
    // list.
    if (session_.editable() && index >= 0)
        session_.deleteChange(index);
}

}  // namespace quenlow
