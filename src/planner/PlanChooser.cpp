/*
 * Lays out the plan bar: a combo box of the store's plans and six buttons, each wired to a public
 * slot. Every change goes to PlanSession. The session's plansListed and planOpened signals refill
 * the combo, and storeTouched decides again which buttons are enabled. Names come from
 * PlanNameDialog, imports pass through ImportPreview before anything changes, and results reach
 * the user through the told signal or an error dialog.
 */
#include "planner/PlanChooser.h"

#include "planner/debts/DebtsFile.h"
#include "planner/debts/ImportPreview.h"
#include "planner/PlanNameDialog.h"
#include "planner/PlanSession.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Fonts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

namespace quenlow {

namespace {

// Qt file-dialog filter syntax: two choices separated by ";;".
const QString CsvFilter = QStringLiteral("CSV files (*.csv);;All files (*)");

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// 1 gives "1 debt"; 0 and 3 give "0 debts" and "3 debts".
QString debtsCount(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 debt") : QStringLiteral("%1 debts").arg(count);
}

}  // namespace

PlanChooser::PlanChooser(PlanSession& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("PlanChooserBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(PlannerSpacing);

    // The ampersand makes Alt+P move focus to the combo box, its buddy.
    auto* caption = new QLabel(QStringLiteral("&Plan:"), this);
    caption->setFont(fonts::arial(12, true));
    plans_ = new QComboBox(this);
    plans_->setObjectName(QStringLiteral("PlanChooser"));
    plans_->setAccessibleName(QStringLiteral("Plan"));
    plans_->setAccessibleDescription(QStringLiteral("The plan shown; choose another to open it"));
    // The width follows 16 characters rather than the longest plan name, so a long name does not
    // widen the bar.
    plans_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plans_->setMinimumContentsLength(16);
    caption->setBuddy(plans_);
    layout->addWidget(caption);
    layout->addWidget(plans_, 1);

    new_ = PlannerButton(QStringLiteral("&New..."), "BtnNewPlan", QStringLiteral("Starts a new, empty plan"), this);
    rename_ = PlannerButton(QStringLiteral("Rena&me..."), "BtnRenamePlan", QStringLiteral("Gives this plan another name"), this);
    duplicate_ = PlannerButton(QStringLiteral("Dupli&cate..."), "BtnDuplicatePlan",
        QStringLiteral("Starts a new plan as a copy of this one"), this);
    delete_ = PlannerButton(QStringLiteral("Delete P&lan..."), "BtnDeletePlan", QStringLiteral("Deletes this plan"), this);
    import_ = PlannerButton(QStringLiteral("&Import CSV..."), "BtnImportDebts",
        QStringLiteral("Shows the debts of a CSV file, to add to this plan, replace its debts or import as a new plan"), this);
    export_ = PlannerButton(QStringLiteral("E&xport CSV..."), "BtnExportDebts",
        QStringLiteral("Saves this plan's debts as a CSV file"), this);
    for (QPushButton* button : { new_, rename_, duplicate_, delete_, import_, export_ })
        layout->addWidget(button);

    // activated fires only for a user's choice, not for setCurrentIndex in listPlans. Choosing the
    // plan already open does nothing.
    connect(plans_, &QComboBox::activated, this, [this](int row) {
        const PlanId id = plans_->itemData(row).toLongLong();
        if (id != session_.currentPlan())
            session_.openPlan(id);
    });
    connect(new_, &QPushButton::clicked, this, &PlanChooser::newPlan);
    connect(rename_, &QPushButton::clicked, this, &PlanChooser::renamePlan);
    connect(duplicate_, &QPushButton::clicked, this, &PlanChooser::duplicatePlan);
    connect(delete_, &QPushButton::clicked, this, &PlanChooser::deletePlan);
    connect(import_, &QPushButton::clicked, this, &PlanChooser::importDebts);
    connect(export_, &QPushButton::clicked, this, &PlanChooser::exportDebts);
    connect(&session_, &PlanSession::plansListed, this, &PlanChooser::listPlans);
    // Opening a plan changes the current row, so the list is rebuilt then too.
    connect(&session_, &PlanSession::planOpened, this, &PlanChooser::listPlans);
    connect(&session_, &PlanSession::storeTouched, this, &PlanChooser::enableActions);
    listPlans();
}

void PlanChooser::listPlans()
{
    // Blocks the combo's own signals while it is cleared and refilled.
    const QSignalBlocker quiet(plans_);
    plans_->clear();
    for (const PlanSummary& plan : session_.store().plans()) {
        plans_->addItem(plan.Name, plan.Id);
        // If no listed plan is current, for instance when currentPlan() is 0, the combo stays on
        // the first row, which addItem selected.
        if (plan.Id == session_.currentPlan())
            plans_->setCurrentIndex(plans_->count() - 1);
    }
    enableActions();
}

void PlanChooser::enableActions()
{
    // A read-only store allows no changes; a current plan of 0 means none is open.
    const bool writable = session_.store().saveState() != SaveState::ReadOnly;
    const bool open = session_.currentPlan() != 0;
    new_->setEnabled(writable);
    for (QPushButton* button : { rename_, duplicate_, delete_, import_ })
        button->setEnabled(writable && open);
    // Export only reads, so it ignores the read-only state but needs an open plan with at least
    // one debt.
    export_->setEnabled(open && !session_.plan().Debts.empty());
}

QString PlanChooser::askName(const QString& title, const QString& name, bool keepOwnName)
{
    // With keepOwnName, the current plan's id is passed to nameTaken together with every name
    // typed; otherwise 0 is passed.
    const PlanId own = keepOwnName ? session_.currentPlan() : 0;
    PlanNameDialog dialog(title, name, [this, own](const QString& n) { return session_.nameTaken(n, own); }, window());
    // Cancel gives an empty name, which every caller treats as doing nothing.
    return dialog.exec() == QDialog::Accepted ? dialog.name() : QString();
}

void PlanChooser::newPlan()
{
    const QString name = askName(QStringLiteral("New plan"), session_.freeName(QStringLiteral("My plan")), false);
    if (name.isEmpty())
        return;
    // A new plan starts this month.
    DebtPlan content;
    const QDate today = platform().localDateTime().date();
    // Only the year and month are kept; the day is dropped.
    content.Start = { today.year(), today.month() };
    session_.createPlan(name, content);
}

void PlanChooser::renamePlan()
{
    const QString name = askName(QStringLiteral("Rename plan"), session_.planName(), true);
    if (!name.isEmpty())
        session_.renamePlan(name);
}

void PlanChooser::duplicatePlan()
{
    const QString name =
        askName(QStringLiteral("Duplicate plan"), session_.freeName(session_.planName() + QStringLiteral(" copy")), false);
    if (!name.isEmpty())
        session_.duplicatePlan(name);
}

void PlanChooser::deletePlan()
{
    // The slot is public, so it checks editability itself instead of relying on a disabled button.
    if (!session_.editable())
        return;
    const QString question = QStringLiteral("Delete the plan \"%1\" with its %2?\n\nUndo brings it back while this "
                                            "window is open.")
                                 .arg(session_.planName(), debtsCount(session_.plan().Debts.size()));
    if (platform().askYesNo(question, window()))
        session_.deletePlan();
}

void PlanChooser::importDebts()
{
    if (!session_.editable())
        return;
    const QString path = platform().openFileName(QStringLiteral("Import debts from CSV"), documentsFolder(), CsvFilter, window());
    if (path.isEmpty())
        return;
    QString error;
    // An empty optional means failure; error then holds the words shown to the user.
    const std::optional<QByteArray> bytes = ReadDebtsFile(path, error);
    if (!bytes) {
        showError(QStringLiteral("The debts could not be read from\n%1\n\n%2").arg(QDir::toNativeSeparators(path), error),
            window());
        return;
    }
    // Nothing changes until the user has seen what the file holds and said where it goes.
    const QString file = QFileInfo(path).fileName();
    // The suggested plan name is the file name without its last suffix, trimmed and cut to
    // MaxPlanNameLength: "My cards.csv" gives "My cards". A blank result falls back to "Imported
    // debts".
    QString planName = QFileInfo(path).completeBaseName().trimmed().left(MaxPlanNameLength);
    if (planName.isEmpty())
        planName = QStringLiteral("Imported debts");
    // The string_view points into bytes, which is declared earlier and so outlives preview.
    ImportPreview preview(file, std::string_view(bytes->constData(), std::size_t(bytes->size())), session_.plan().Debts,
        session_.freeName(planName), [this](const QString& name) { return session_.nameTaken(name); }, window());
    if (preview.exec() != QDialog::Accepted)
        return;
    // The count comes from imported(), not from debtsAfter(), the list the plan receives.
    const QString imported = debtsCount(preview.imported().size());
    bool done = false;
    QString said;
    switch (preview.choice()) {
    // Adding and replacing make the same call. The list in debtsAfter() decides the result, and
    // only the message differs.
    case ImportChoice::AddToPlan:
        done = session_.replaceDebts(preview.debtsAfter(), QStringLiteral("Import debts"));
        said = QStringLiteral("%1 from %2 added to this plan. Undo takes them out again.").arg(imported, file);
        break;
    case ImportChoice::ReplaceDebts:
        done = session_.replaceDebts(preview.debtsAfter(), QStringLiteral("Import debts"));
        said = QStringLiteral("%1 imported from %2. Undo puts the previous debts back.").arg(imported, file);
        break;
    case ImportChoice::NewPlan: {
        DebtPlan content;
        content.Debts = preview.debtsAfter();
        const QDate today = platform().localDateTime().date();
        content.Start = { today.year(), today.month() };
        // createPlan returning 0 counts as failure.
        done = session_.createPlan(preview.newPlanName(), content) != 0;
        said = QStringLiteral("%1 from %2 imported as the new plan \"%3\". Undo takes the plan away again.")
                   .arg(imported, file, preview.newPlanName());
        break;
    }
    }
    // Success is reported through told. A failure of any choice shows the same error naming the
    // file.
    if (done)
        Q_EMIT told(said);
    else
        showError(QStringLiteral("The plan could not take the debts of\n%1").arg(QDir::toNativeSeparators(path)), window());
}

void PlanChooser::exportDebts()
{
    // Without text there is nothing to save, and the user is told nothing.
    const std::optional<std::string> text = ExportDebtsCsv(session_.store(), session_.currentPlan());
    if (!text)
        return;
    // Suggests "<plan name> debts.csv" in the documents folder, with the name passed through
    // SafeFileName first.
    const QString suggested = QDir(documentsFolder()).filePath(SafeFileName(session_.planName()) + QStringLiteral(" debts.csv"));
    const QString path = platform().saveFileName(QStringLiteral("Export debts as CSV"), suggested, CsvFilter, window());
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteDebtsFile(path, QByteArray::fromStdString(*text), error)) {
        showError(QStringLiteral("The debts could not be saved as\n%1\n\n%2").arg(QDir::toNativeSeparators(path), error),
            window());
        return;
    }
    // The count is read from the open plan at the time of saving.
    Q_EMIT told(QStringLiteral("%1 saved as %2.").arg(debtsCount(session_.plan().Debts.size()), QDir::toNativeSeparators(path)));
}

}  // namespace quenlow
