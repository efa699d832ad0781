/*
 * Previews a CSV file of debts before import and lets the user correct how it is read. The
 * constructor reads the file into a CSV table, matches its header to debt fields and builds a
 * combo box per column. Picking a field or a decimal mark changes columns_ or table_ and reruns
 * readRows, which rereads every row into debts and refused lines, rebuilds both lists and rewrites
 * the note for the chosen destination. The radio buttons pick adding, replacing or a new plan;
 * accept stays open while refusal gives a reason, and afterwards the caller reads choice,
 * debtsAfter and newPlanName.
 */
#include "planner/debts/ImportPreview.h"

#include "engine/YearMonthText.h"
#include "planner/debts/DebtRules.h"
#include "planner/PlanNameDialog.h"
#include "planner/PlannerLook.h"
#include "platform/Platform.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/PlainControls.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace quenlow {

namespace {

// What a column may hold, in the order the combo boxes offer it; the first is "Not used".
constexpr std::array<DebtField, DebtFieldCount> Fields{ DebtField::Name, DebtField::Apr, DebtField::Balance,
    DebtField::MonthlyPayment, DebtField::MinimumPayment, DebtField::Note, DebtField::PromoApr, DebtField::PromoUntil,
    DebtField::MinimumRule, DebtField::MinimumPercent, DebtField::MinimumFloor, DebtField::FixedPayment };

// The debts table shows these always, and the others only while a column holds them, so a file
// of plain cards is shown as it always was.
constexpr std::size_t AlwaysShown = 6;

// A field of an imported debt as the table shows it; what a debt does without is left blank.
QString shownValue(const Debt& debt, DebtField field)
{
    // The minimum rule decides which minimum fields apply: a fixed rule shows the payment amount
    // and blanks the percent and floor, and any other rule does the reverse.
    const bool fixedRule = debt.Minimum == MinimumRule::Fixed;
    switch (field) {
    case DebtField::MinimumPayment:
        return fixedRule ? DebtFieldDisplay(debt, field) : QString();
    case DebtField::PromoApr:
        // A promo rate counts only with an end month, so without PromoUntil the rate is left blank
        // whatever it holds.
        return debt.PromoUntil ? aprText(debt.PromoAprHundredths) : QString();
    case DebtField::PromoUntil:
        return debt.PromoUntil ? QString::fromStdString(YearMonthText(*debt.PromoUntil)) : QString();
    case DebtField::MinimumRule:
        return QString::fromUtf8(MinimumRuleText(debt.Minimum));
    case DebtField::MinimumPercent:
        return fixedRule ? QString() : aprText(debt.MinimumPercentHundredths);
    case DebtField::MinimumFloor:
        return fixedRule ? QString() : dollarsText(debt.MinimumFloorCents);
    case DebtField::FixedPayment:
        return debt.FixedPayment ? QStringLiteral("yes") : QStringLiteral("no");
    default:
        return DebtFieldDisplay(debt, field);
    }
}

// Item 0 of every column's list; item k above it stands for Fields[k - 1].
const QString NotUsed = QStringLiteral("Not used");

// A long value from the file is cut for the column list; the table shows every debt whole.
constexpr int ShownSampleCharacters = 24;
// The column list scrolls past this many rows, so a bank's export of twenty columns still fits.
constexpr int ColumnRowsShown = 7;
// Far more columns than any debts file has: a file picked by mistake (a log, a data dump) is not
// turned into thousands of lists.
constexpr std::size_t MostColumns = 40;
// Starting size of the dialog, set once the layout is filled.
constexpr QSize FirstSize(760, 640);
constexpr int RowHeight = 22;  // as the debts table's rows

QString title(DebtField field)
{
    return QString::fromUtf8(DebtFieldTitle(field));
}

// The combo item for a matched field: no field gives 0 (Not used), otherwise its place in Fields
// plus one, so DebtField::Apr, second in Fields, is item 2.
int itemOf(const std::optional<DebtField>& field)
{
    if (!field)
        return 0;
    return int(std::find(Fields.begin(), Fields.end(), *field) - Fields.begin()) + 1;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(fonts::arial(12, true));
    return label;
}

// `one` is used as written for exactly one; `many` gets n for %1, so counted(3, "1 row", "%1
// rows") gives "3 rows" and zero gives "0 rows".
QString counted(std::size_t n, const char* one, const char* many)
{
    return n == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(n);
}

// Any form other than Semicolon is described as commas.
QString delimiterWords(DebtsCsvForm form)
{
    return form == DebtsCsvForm::Semicolon ? QStringLiteral("semicolons") : QStringLiteral("commas");
}

// The decimal marks in the order the list offers them.
const QString DecimalPoints = QStringLiteral("decimal points: 1,543.68");
// Second in the decimal-mark list: item 1 is what DecimalComma is read from and written to.
const QString DecimalCommas = QStringLiteral("decimal commas: 1.543,68");

}  // namespace

// The plan's debts first, in order, then each imported debt. Each name is made free against
// everything already in the list, earlier imports included, so two file rows sharing a name also
// end up distinct. Neither input is changed.
std::vector<Debt> DebtsWithImported(const std::vector<Debt>& plan, const std::vector<Debt>& imported)
{
    std::vector<Debt> debts = plan;
    for (Debt debt : imported) {
        debt.Name = FreeDebtName(debts, debt.Name);
        debts.push_back(std::move(debt));
    }
    return debts;
}

ImportPreview::ImportPreview(const QString& fileName, std::string_view text, const std::vector<Debt>& planDebts,
    const QString& newPlanName, NameTaken taken, QWidget* parent)
    : QDialog(parent)
    , table_(ReadDebtsCsvTable(text))
    , columns_(MatchDebtColumns(table_.Header))
    , planDebts_(planDebts)
    , taken_(std::move(taken))
{
    // Columns past MostColumns get no combo box and are never matched; buildColumns names the ones
    // left out.
    if (columns_.size() > MostColumns)
        columns_.resize(MostColumns);
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(QStringLiteral("Import debts from %1").arg(fileName));
    setAccessibleName(windowTitle());
    ApplyPlannerLook(this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(PlannerSpacing);

    auto* form = new QLabel(this);
    form->setObjectName(QStringLiteral("ImportFileForm"));
    form->setWordWrap(true);
    form->setText(table_.Header.Line == 0
            ? QStringLiteral("%1 has no header row, so there is nothing to import.").arg(fileName)
            : QStringLiteral("%1: %2 under the header row on line %3, with %4 between fields.")
                  .arg(fileName, counted(table_.Rows.size(), "1 row", "%1 rows"))
                  .arg(table_.Header.Line)
                  .arg(delimiterWords(table_.Form)));
    form->setAccessibleName(form->text());
    layout->addWidget(form);

    // The mark goes with the delimiter in nearly every file; the few that differ are set here.
    auto* numbers = new QHBoxLayout;
    auto* numbersCaption = new QLabel(QStringLiteral("Amounts and rates are written &with"), this);
    auto* decimals = new QComboBox(this);
    decimals->setObjectName(QStringLiteral("ImportDecimalMark"));
    decimals->setAccessibleName(QStringLiteral("Amounts and rates are written with"));
    decimals->addItems({ DecimalPoints, DecimalCommas });
    // Starts from the mark the reader settled on for the file.
    decimals->setCurrentIndex(table_.DecimalComma ? 1 : 0);
    numbersCaption->setBuddy(decimals);
    // activated fires only on the user's pick, not on the setCurrentIndex above, so the rows are
    // reread only when the user changes the mark.
    connect(decimals, &QComboBox::activated, this, [this](int item) {
        table_.DecimalComma = item == 1;
        readRows();
    });
    numbers->addWidget(numbersCaption);
    numbers->addWidget(decimals);
    numbers->addStretch(1);
    layout->addLayout(numbers);

    auto* columnsCaption = caption(QStringLiteral("&Columns of the file and what each holds:"), this);
    layout->addWidget(columnsCaption);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ImportColumns"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setAccessibleName(QStringLiteral("Columns of the file"));
    buildColumns(area);
    layout->addWidget(area);
    // The caption's mnemonic goes to the first column's list; with no columns it has no buddy.
    if (!columnBoxes_.empty())
        columnsCaption->setBuddy(columnBoxes_.front());

    debtsCaption_ = caption(QString(), this);
    layout->addWidget(debtsCaption_);
    debts_ = new QTableWidget(this);
    debts_->setObjectName(QStringLiteral("ImportDebts"));
    debts_->setAccessibleName(QStringLiteral("Debts to import"));
    debts_->verticalHeader()->hide();
    debts_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    debts_->verticalHeader()->setDefaultSectionSize(RowHeight);
    // The preview only shows debts; changes are made through the column lists and the decimal
    // mark.
    debts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    debts_->setSelectionBehavior(QAbstractItemView::SelectRows);
    debts_->horizontalHeader()->setStretchLastSection(true);
    debts_->horizontalHeader()->viewport()->setAccessibleName(QStringLiteral("Column names"));
    debtsCaption_->setBuddy(debts_);
    layout->addWidget(debts_, 3);

    refusedCaption_ = caption(QString(), this);
    layout->addWidget(refusedCaption_);
    refused_ = new QListWidget(this);
    refused_->setObjectName(QStringLiteral("ImportRefusedLines"));
    refused_->setAccessibleName(QStringLiteral("Lines not imported"));
    refused_->setWordWrap(true);
    QPalette maroon = refused_->palette();
    maroon.setColor(QPalette::Text, colors::color(colors::Maroon));
    refused_->setPalette(maroon);
    refusedCaption_->setBuddy(refused_);
    layout->addWidget(refused_, 1);

    layout->addWidget(caption(QStringLiteral("Where the debts go:"), this));
    add_ = new QRadioButton(QStringLiteral("&Add to this plan"), this);
    add_->setObjectName(QStringLiteral("RadioImportAdd"));
    replace_ = new QRadioButton(QStringLiteral("&Replace its debts"), this);
    replace_->setObjectName(QStringLiteral("RadioImportReplace"));
    newPlan_ = new QRadioButton(QStringLiteral("Import as a &new plan named"), this);
    newPlan_->setObjectName(QStringLiteral("RadioImportNewPlan"));
    newPlan_->setAccessibleName(QStringLiteral("Import as a new plan"));
    planName_ = new QLineEdit(newPlanName, this);
    planName_->setObjectName(QStringLiteral("EditImportPlanName"));
    planName_->setAccessibleName(QStringLiteral("New plan's name"));
    planName_->setMinimumWidth(240);
    // Add is the starting destination.
    add_->setChecked(true);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(2 * PlannerSpacing);
    for (QWidget* control : std::initializer_list<QWidget*> { add_, replace_, newPlan_, planName_ })
        choices->addWidget(control);
    choices->addStretch(1);
    layout->addLayout(choices);
    // Each toggle rewrites the note, so it always describes the checked destination.
    for (QRadioButton* radio : { add_, replace_, newPlan_ })
        connect(radio, &QRadioButton::toggled, this, &ImportPreview::describeChoice);
    // textEdited fires only on typing, so the starting name does not pick the new-plan
    // destination, but any change to it does.
    connect(planName_, &QLineEdit::textEdited, this, [this] { newPlan_->setChecked(true); });

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("ImportChoiceNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    // Shown only by a refused accept; readRows and describeChoice hide it again.
    problem_ = PlannerMessageLine("ImportProblem", QStringLiteral("Why the debts are not imported"), colors::Maroon, this);
    layout->addWidget(problem_);

    auto* buttons = qobject_cast<QDialogButtonBox*>(PlannerFormButtons(this));
    buttons->setObjectName(QStringLiteral("ImportButtons"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Import"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnImport"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnImportCancel"));
    layout->addWidget(buttons);

    // Fills the debts table, the refused list and the note before the dialog is first shown.
    readRows();
    resize(FirstSize);
}

void ImportPreview::buildColumns(QScrollArea* area)
{
    // Row 0 holds the three headings; column i of the file takes grid row i + 1.
    auto* holder = new QWidget(area);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2 * PlannerSpacing);
    const QString heads[] = { QStringLiteral("Column"), QStringLiteral("Holds"), QStringLiteral("First row") };
    for (int i = 0; i < 3; ++i) {
        auto* head = new QLabel(heads[i], holder);
        setTextColor(head, colors::color(colors::Navy));
        grid->addWidget(head, 0, i);
    }
    const CsvRow* first = table_.Rows.empty() ? nullptr : &table_.Rows.front();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const int row = int(i) + 1;
        QString name = QString::fromStdString(std::string(TrimBlanks(table_.Header.Fields[i])));
        if (name.isEmpty())
            name = QStringLiteral("Column %1").arg(row);
        auto* label = new QLabel(name, holder);
        label->setObjectName(QStringLiteral("ImportColumnTitle%1").arg(row));
        auto* box = new QComboBox(holder);
        box->setObjectName(QStringLiteral("ImportColumn%1").arg(row));
        box->setAccessibleName(QStringLiteral("What the column \"%1\" holds").arg(name));
        box->addItem(NotUsed);
        // The list follows Fields' order, which itemOf and columnChosen count on.
        for (DebtField field : Fields)
            box->addItem(title(field));
        box->setCurrentIndex(itemOf(columns_[i]));
        // i is captured by value, so each list reports its own column.
        connect(box, &QComboBox::activated, this, [this, i](int item) { columnChosen(int(i), item); });
        // The sample comes from the first data row; a shorter row or no rows at all leaves it
        // blank.
        QString sample = first && i < first->Fields.size()
            ? QString::fromStdString(std::string(TrimBlanks(first->Fields[i])))
            : QString();
        // Longer samples keep 21 characters plus three dots, so none shown exceeds 24.
        if (sample.size() > ShownSampleCharacters)
            sample = sample.left(ShownSampleCharacters - 3) + QStringLiteral("...");
        auto* value = new QLabel(sample, holder);
        value->setObjectName(QStringLiteral("ImportColumnSample%1").arg(row));
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(value, row, 2);
        columnBoxes_.push_back(box);
    }
    const std::size_t width = table_.Header.Fields.size();
    // Example: a 50-column header cut to 40 adds "Columns 41 to 50 are not shown and not used."
    // under the last row.
    if (width > columns_.size()) {
        auto* rest = new QLabel(QStringLiteral("Columns %1 to %2 are not shown and not used.").arg(columns_.size() + 1).arg(width),
            holder);
        rest->setObjectName(QStringLiteral("ImportColumnsLeftOut"));
        grid->addWidget(rest, int(columns_.size()) + 1, 0, 1, 3);
    }
    grid->setColumnStretch(2, 1);
    // The stretch row below the last one keeps the rows packed at the top when the area is taller
    // than they are.
    grid->setRowStretch(int(columns_.size()) + 2, 1);
    area->setWidget(holder);
    // As tall as its rows up to a few, then it scrolls.
    const int rowHeight = columnBoxes_.empty() ? 0 : columnBoxes_.front()->sizeHint().height() + grid->verticalSpacing();
    const int shown = std::min<int>(int(columns_.size()), ColumnRowsShown);
    // Example: 12 columns show 7 rows, so the height is heading plus spacing plus 7 row heights
    // and the other 5 scroll.
    area->setFixedHeight(grid->itemAtPosition(0, 0)->sizeHint().height() + grid->verticalSpacing() + shown * rowHeight);
}

void ImportPreview::columnChosen(int column, int item)
{
    // A field chosen for a second column takes nothing from the first: the refused lines say so
    // until one of them is changed, so walking a list with the arrow keys moves no other column.
    columns_[std::size_t(column)] = item <= 0 ? std::nullopt : std::optional(Fields[std::size_t(item - 1)]);
    readRows();
}

void ImportPreview::readRows()
{
    // Reread from scratch with the current mark and matches; read_.Lines holds each debt's file
    // line, in step with read_.Debts.
    read_ = ReadDebtRows(table_, columns_);
    // The first six entries of Fields (Name through Note) always get a column; later ones are
    // added in Fields' order when any file column holds them.
    std::vector<DebtField> shown(Fields.begin(), Fields.begin() + AlwaysShown);
    for (std::size_t i = AlwaysShown; i < Fields.size(); ++i)
        if (std::find(columns_.begin(), columns_.end(), std::optional(Fields[i])) != columns_.end())
            shown.push_back(Fields[i]);
    // Column 0 is the file's line number, so each debt can be found in the file.
    QStringList headers { QStringLiteral("Line") };
    for (DebtField field : shown)
        headers << title(field);
    debts_->setColumnCount(int(headers.size()));
    debts_->setHorizontalHeaderLabels(headers);
    debts_->setRowCount(int(read_.Debts.size()));
    for (std::size_t row = 0; row < read_.Debts.size(); ++row) {
        const Debt& debt = read_.Debts[row];
        auto* line = new QTableWidgetItem(QString::number(read_.Lines[row]));
        line->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        debts_->setItem(int(row), 0, line);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            auto* item = new QTableWidgetItem(shownValue(debt, shown[i]));
            // Text fields stay left-aligned; amounts, rates and months are right-aligned.
            const bool words = shown[i] == DebtField::Name || shown[i] == DebtField::Note || shown[i] == DebtField::MinimumRule
                || shown[i] == DebtField::FixedPayment;
            if (!words)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            debts_->setItem(int(row), int(i) + 1, item);
        }
    }
    debts_->resizeColumnsToContents();
    debtsCaption_->setText(read_.Debts.empty() ? QStringLiteral("&Debts to import: none")
                                                : QStringLiteral("&Debts to import (%1):").arg(read_.Debts.size()));

    refused_->clear();
    for (const CsvProblem& problem : read_.Problems)
        refused_->addItem(QStringLiteral("Line %1: %2").arg(problem.Line).arg(QString::fromStdString(problem.Message)));
    refusedCaption_->setText(read_.Problems.empty() ? QStringLiteral("&Lines not imported: none")
                                                    : QStringLiteral("&Lines not imported (%1):").arg(read_.Problems.size()));
    // The list hides when no line was refused; its caption stays and says none.
    refused_->setVisible(!read_.Problems.empty());
    // A reason from an earlier accept belonged to the old reading.
    problem_->hide();
    describeChoice();
}

ImportChoice ImportPreview::choice() const
{
    // Add is what remains when neither of the other two radios is checked.
    if (replace_->isChecked())
        return ImportChoice::ReplaceDebts;
    if (newPlan_->isChecked())
        return ImportChoice::NewPlan;
    return ImportChoice::AddToPlan;
}

std::vector<Debt> ImportPreview::debtsAfter() const
{
    // Replace and new plan both give only the file's debts; add gives the plan's debts followed by
    // the renamed imports.
    return choice() == ImportChoice::AddToPlan ? DebtsWithImported(planDebts_, read_.Debts) : read_.Debts;
}

QString ImportPreview::newPlanName() const
{
    // A trimmed copy; refusal passes the untrimmed text to the name check.
    return planName_->text().trimmed();
}

void ImportPreview::describeChoice()
{
    const std::size_t count = read_.Debts.size();
    const QString theirs = counted(planDebts_.size(), "its 1 debt", "its %1 debts");
    const QString file = counted(count, "the file's 1 debt", "the file's %1 debts");
    // With nothing read, no destination applies, so the note says only that.
    if (read_.Debts.empty()) {
        note_->setText(QStringLiteral("No debt can be imported with the columns as they are matched now."));
        problem_->hide();
        return;
    }
    QString note;
    switch (choice()) {
    case ImportChoice::AddToPlan: {
        note = planDebts_.empty() ? QStringLiteral("The plan has no debts yet: it takes %1.").arg(file)
                                  : QStringLiteral("The plan keeps %1 and takes %2 after them.").arg(theirs, file);
        // Renames are found by comparing each imported name with the one at its place in the
        // merged list; with 3 debts in the plan, the file's first debt sits at after[3].
        const std::vector<Debt> after = DebtsWithImported(planDebts_, read_.Debts);
        for (std::size_t i = 0; i < count && planDebts_.size() + i < after.size(); ++i) {
            const Debt& added = after[planDebts_.size() + i];
            if (added.Name != read_.Debts[i].Name)
                note += QStringLiteral(" \"%1\" is in the plan already and is added as \"%2\".")
                            .arg(QString::fromStdString(read_.Debts[i].Name), QString::fromStdString(added.Name));
        }
        break;
    }
    case ImportChoice::ReplaceDebts:
        note = planDebts_.empty() ? QStringLiteral("The plan has no debts yet: it takes %1.").arg(file)
                                  : QStringLiteral("The plan's debts give way: %1 instead of %2.").arg(file, theirs);
        break;
    case ImportChoice::NewPlan:
        note = QStringLiteral("A new plan, starting this month, holds %1; this plan stays as it is.").arg(file);
        break;
    }
    // Every destination's note ends with the same undo sentence.
    note_->setText(note + QStringLiteral(" Undo takes the import back in one step."));
    problem_->hide();
}

QString ImportPreview::refusal() const
{
    // The checks run in this order, and the first that fails gives the reason: nothing to import,
    // then too many debts when adding, then the new plan's name.
    if (read_.Debts.empty())
        return table_.Header.Line == 0
            ? QStringLiteral("There are no debts to import.")
            : QStringLiteral("There are no debts to import: each of Name, APR, Balance and Monthly payment needs a "
                             "column, and the lines under the header need values that keep the rules.");
    // Only Add is held to MaxDebtsInPlan here, counting the plan's debts and the file's together.
    if (choice() == ImportChoice::AddToPlan && planDebts_.size() + read_.Debts.size() > MaxDebtsInPlan)
        return QStringLiteral("This plan has %1 and a plan holds at most %2: replace its debts or import them as a new "
                              "plan.")
            .arg(counted(planDebts_.size(), "1 debt", "%1 debts"))
            .arg(MaxDebtsInPlan);
    if (choice() == ImportChoice::NewPlan)
        return PlanNameDialog::problem(planName_->text(), taken_);
    return {};
}

void ImportPreview::accept()
{
    const QString reason = refusal();
    if (!reason.isEmpty()) {
        problem_->setText(reason);
        problem_->show();
        // With debts read, a new-plan refusal can only come from the name check, so focus goes to
        // the name.
        if (choice() == ImportChoice::NewPlan && !read_.Debts.empty())
            planName_->setFocus(Qt::OtherFocusReason);
        platform().beep();
        return;
    }
    // Closes as accepted only when refusal has nothing to say.
    QDialog::accept();
}

}  // namespace quenlow
