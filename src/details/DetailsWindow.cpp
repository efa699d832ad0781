/*
 * Shows one calculated card as a dialog with three tabs and a row of buttons. The constructor
 * works out every figure once through WorkOutDetails and keeps them in figures_; the schedule
 * model and the chart then hold pointers into figures_, so it must not be replaced while they
 * exist. summary() feeds both the Schedule tab's heading and the printout. Save goes
 * AskSchedulePath, then saveCsv, then WriteScheduleFile; Print opens a preview that calls print();
 * Add to my plan passes DebtFromCalculator's debt to the planner and shows the answer in a label
 * under the tabs.
 */
#include "details/DetailsWindow.h"

#include "details/BalanceChart.h"
#include "details/CalculatorDebt.h"
#include "details/ScheduleFile.h"
#include "details/SchedulePrint.h"
#include "details/ScheduleModel.h"
#include "details/ThreeYearPanel.h"
#include "engine/ScheduleCsv.h"
#include "engine/MoneyText.h"
#include "platform/Platform.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"
#include "toolkit/PlannerLink.h"
#include "toolkit/PrintPages.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace quenlow {

namespace {

// The wider size is used when a second run (the extra amount) stands beside the first.
constexpr QSize WindowSize { 820, 560 };
constexpr QSize SideBySideWindowSize { 900, 560 };
// Only the month column has a fixed width; every amount column stretches.
constexpr int MonthColumnWidth = 64;
// Also sets the chart readout's minimum height: 4 × 20 = 80 px.
constexpr int RowHeight = 20;
constexpr int Spacing = 8;
// One color per chart line, in the order buildChartTab adds them: minimum payments, the constant
// payment, the extra run.
constexpr QRgb PlanColor = colors::Maroon;
constexpr QRgb ConstantColor = colors::Green;
constexpr QRgb ExtraColor = colors::Navy;

QString count(std::int32_t value)
{
    return QString::fromStdString(IntToCommaStr(value));
}

// The same words title the extra run in the table's headers and in the CSV, so the two read alike.
QString extraTitle(int extra)
{
    return QStringLiteral("with $%1 extra").arg(extra);
}

// One sentence for one run: "183 payments (15 years 3 months), $2,487.89 interest, $4,587.89 in all."
QString runSentence(const PayoffSchedule& schedule)
{
    const PayoffRun& run = schedule.totals;
    // When paysOff is false, the sentence quotes none of the run's totals.
    if (!schedule.paysOff)
        return QStringLiteral("the payment is less than the interest, so the balance is never paid off.");
    // The two-argument arg() fills %4 and %5 in one pass, so text already put in is never searched
    // for markers again.
    return QStringLiteral("%1 payments (%2 years %3 months), %4 interest, %5 paid in all.")
        .arg(count(run.PaymentCount))
        .arg(run.Years)
        .arg(run.Months)
        .arg(dollarText(run.TotalInterest), dollarText(run.TotalPaid));
}

// Every button the window makes goes through here, so all share the bold font and carry an object
// name and an accessible description.
QPushButton* button(const QString& caption, const char* name, const QString& description, QWidget* parent)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setFont(fonts::arial(12, true));
    // Push buttons in a QDialog are auto-default, so Enter would press one; turned off, Enter in
    // the table presses no button.
    result->setAutoDefault(false);
    // A trailing "..." is dropped from the accessible name: "Save as &CSV..." becomes "Save as
    // &CSV", while "Close" stays as it is.
    result->setAccessibleName(caption.chopped(caption.endsWith(QLatin1String("...")) ? 3 : 0));
    result->setAccessibleDescription(description);
    return result;
}

} // namespace

// figures_ is built in the initializer list from the request, so every tab built in the body below
// already has its figures.
DetailsWindow::DetailsWindow(const DetailsRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), figures_(WorkOutDetails(request.inputs, request.extra))
{
    setObjectName(QStringLiteral("DetailsWindow"));
    // This title also names the suggested CSV file, the printed document and the preview window.
    setWindowTitle(request.creditor.trimmed().isEmpty() ? QStringLiteral("Your card in detail") : request.creditor.trimmed());
    setAccessibleName(windowTitle());
    setAccessibleDescription(QStringLiteral("Your card in detail: schedule, chart and three-year payment"));
    resize(request.extra ? SideBySideWindowSize : WindowSize);
    setFont(fonts::arial(12));
    setColors(this, colors::color(colors::Black), colors::color(colors::Silver));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    layout->setSpacing(Spacing);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("DetailsTabs"));
    tabs_->setAccessibleName(QStringLiteral("Details"));
    tabs_->addTab(buildScheduleTab(), QStringLiteral("&Schedule"));
    tabs_->addTab(buildChartTab(), QStringLiteral("C&hart"));
    auto* box = new ThreeYearPanel(figures_.box, request_.inputs.Apr, tabs_);
    tabs_->addTab(box, QStringLiteral("&Three years"));
    // Stretch factor 1 gives the tabs all the height the label and buttons don't take.
    layout->addWidget(tabs_, 1);

    // What "Add to my plan" came to, said where the button is.
    planAnswer_ = new QLabel(this);
    planAnswer_->setObjectName(QStringLiteral("PlanAnswer"));
    planAnswer_->setFont(fonts::arial(12, true));
    planAnswer_->setWordWrap(true);
    // Plain text, so the planner's words are shown as written and never read as markup.
    planAnswer_->setTextFormat(Qt::PlainText);
    // Hidden until the first click of Add to my plan.
    planAnswer_->hide();
    layout->addWidget(planAnswer_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("DetailsButtons"));
    auto* save = button(QStringLiteral("Save as &CSV..."), "BtnSaveCsv",
        QStringLiteral("Saves the schedule, one row per month, as a comma-separated file"), this);
    auto* print = button(QStringLiteral("&Print..."), "BtnPrint",
        QStringLiteral("Shows the schedule and the three-year box as they will print"), this);
    auto* close = button(QStringLiteral("Close"), "BtnClose", QStringLiteral("Closes this window"), this);
    // Save and Print stand at the left edge and Close at the right, on every platform: ResetRole
    // is the one role that every platform's button order puts first (it only places a button,
    // it signals neither accepted nor rejected).
    buttons->addButton(save, QDialogButtonBox::ResetRole);
    buttons->addButton(print, QDialogButtonBox::ResetRole);
    // Offered only where the program has a planner to add to (the button box shows every button
    // it holds, so one that is not offered is not made).
    if (plannerLinked()) {
        auto* addToPlan = button(QStringLiteral("&Add to my plan"), "BtnAddToPlan",
            QStringLiteral("Adds this card to your debt plan, with its APR, balance and payment"), this);
        buttons->addButton(addToPlan, QDialogButtonBox::ResetRole);
        connect(addToPlan, &QPushButton::clicked, this, &DetailsWindow::BtnAddToPlanClick);
    }
    // Close is the only button with a reject role, so the box's rejected signal comes from it
    // alone.
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    // The same gap between the buttons as between the window's other parts (the style's own is
    // a little narrower).
    buttons->layout()->setSpacing(Spacing);
    layout->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, &DetailsWindow::BtnSaveCsvClick);
    connect(print, &QPushButton::clicked, this, &DetailsWindow::BtnPrintClick);
    // Close closes the window rather than calling reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}

DetailsWindow::~DetailsWindow() = default;

QWidget* DetailsWindow::buildScheduleTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // summary() reads figures_, already filled by the initializer list.
    auto* heading = new QLabel(summary(), page);
    heading->setObjectName(QStringLiteral("ScheduleSummary"));
    heading->setWordWrap(true);
    heading->setFont(fonts::arial(12, true));
    layout->addWidget(heading);

    // The model keeps these pointers into figures_; &* takes the address of the value inside the
    // optional.
    std::vector<ScheduleRun> runs { { &figures_.plan, QStringLiteral("without extra") } };
    if (figures_.withExtra)
        runs.push_back({ &*figures_.withExtra, extraTitle(*request_.extra) });
    model_ = new ScheduleModel(std::move(runs), this);

    table_ = new QTableView(page);
    table_->setObjectName(QStringLiteral("ScheduleTable"));
    table_->setAccessibleName(QStringLiteral("Schedule"));
    table_->setAccessibleDescription(QStringLiteral("One row per month, a subtotal row after every year, the totals last"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move through the rows; Tab leaves the table for the buttons below.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    // The month column stands in for row numbers.
    table_->verticalHeader()->hide();
    // Every row as tall as the next, every column a fixed width: nothing measures ten thousand
    // rows on opening.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(RowHeight);
    // The amount columns share the width: stretching measures no cell.
    QHeaderView* columns = table_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Stretch);
    // Set after the stretch for all columns, so column 0 alone is fixed.
    columns->setSectionResizeMode(0, QHeaderView::Fixed);
    columns->resizeSection(0, MonthColumnWidth);
    // With two runs the header carries twice the columns and a run title under each name, so its
    // font drops from 12 to 11.
    columns->setFont(fonts::arial(figures_.withExtra ? 11 : 12, true));
    layout->addWidget(table_, 1);
    return page;
}

QWidget* DetailsWindow::buildChartTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    const PayoffInputs& inputs = request_.inputs;
    // The chart compares minimum payments with a constant payment, not figures_.plan; the second
    // line's label quotes the first payment.
    std::vector<ChartSeries> series {
        { QStringLiteral("Minimum payments"), colors::color(PlanColor), &figures_.minimum },
        { QStringLiteral("Paying %1 every month").arg(dollarText(inputs.FirstPayment)), colors::color(ConstantColor),
            &figures_.constant },
    };
    if (figures_.withExtra)
        series.push_back({ QStringLiteral("With $%1 extra").arg(*request_.extra), colors::color(ExtraColor),
            &*figures_.withExtra });
    chart_ = new BalanceChart(std::move(series), page);
    chart_->setObjectName(QStringLiteral("BalanceChart"));
    layout->addWidget(chart_, 1);

    // Starts with the chart's current readout; from then on readoutChanged keeps the label in
    // step.
    readout_ = new QLabel(chart_->readout(), page);
    readout_->setObjectName(QStringLiteral("ChartReadout"));
    readout_->setAccessibleName(QStringLiteral("Chart readout"));
    readout_->setFont(fonts::arial(12));
    readout_->setMinimumHeight(4 * RowHeight);
    readout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(chart_, &BalanceChart::readoutChanged, readout_, &QLabel::setText);
    layout->addWidget(readout_);
    return page;
}

QString DetailsWindow::summary() const
{
    const PayoffInputs& inputs = request_.inputs;
    // The APR always shows two decimals: 17.9 becomes "17.90".
    QString text = QStringLiteral("%1 at %2% APR, first payment %3")
                       .arg(dollarText(inputs.Balance), QString::number(inputs.Apr, 'f', 2), dollarText(inputs.FirstPayment));
    // Declining mode reads "payments falling with the balance"; every other mode reads "every
    // month".
    text += inputs.Mode == PaymentMode::Declining ? QStringLiteral(", payments falling with the balance: ")
                                                  : QStringLiteral(" every month: ");
    text += runSentence(figures_.plan);
    if (figures_.withExtra)
        text += QStringLiteral("\nWith $%1 extra on every payment: ").arg(*request_.extra) + runSentence(*figures_.withExtra);
    // The note appears when either run's list was cut; it says MaxScheduleMonths with commas.
    if (figures_.plan.cut || (figures_.withExtra && figures_.withExtra->cut))
        text += QStringLiteral("\nOnly the first %1 months are listed; the totals count every month.")
                    .arg(count(MaxScheduleMonths));
    return text;
}

bool DetailsWindow::saveCsv(const QString& path)
{
    // A lone run gets an empty title; with two, they are titled "without extra" and "with $N
    // extra".
    std::vector<CsvRun> runs { { &figures_.plan, figures_.withExtra ? "without extra" : "" } };
    if (figures_.withExtra)
        runs.push_back({ &*figures_.withExtra, extraTitle(*request_.extra).toStdString() });
    // WriteScheduleFile shows any error itself, so the result only tells the caller whether the
    // file was written.
    return WriteScheduleFile(path, ScheduleCsv(runs), this);
}

void DetailsWindow::BtnSaveCsvClick()
{
    // An empty path means the user cancelled, and nothing is written.
    const QString path = AskSchedulePath(windowTitle(), this);
    if (!path.isEmpty())
        saveCsv(path);
}

void DetailsWindow::BtnAddToPlanClick()
{
    // Each click replaces the last answer: black when the card was added, maroon otherwise, with
    // the words also set as the label's accessible name.
    const PlannerAnswer answer = addDebtToPlanner(DebtFromCalculator(request_));
    setTextColor(planAnswer_, colors::color(answer.added ? colors::Black : colors::Maroon));
    planAnswer_->setText(answer.words);
    planAnswer_->setAccessibleName(answer.words);
    planAnswer_->show();
}

int DetailsWindow::print(QPagedPaintDevice& device) const
{
    // Prints the same summary and the same schedule model as the window, so paper matches the
    // screen.
    return printDetails(device, windowTitle(), summary(), threeYearTexts(figures_.box, request_.inputs.Apr), *model_);
}

void DetailsWindow::BtnPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    SetUpHomePaper(printer, printer.outputFormat() == QPrinter::NativeFormat);
    // Two runs side by side need the page's width.
    if (figures_.withExtra)
        printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Print %1").arg(windowTitle()));
    // The preview emits paintRequested whenever it needs pages, so the figures are painted again
    // each time; the page count is not used here.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { print(*target); });
    // exec() is modal, so the printer on the stack outlives every paint it asks for.
    preview.exec();
}

} // namespace quenlow
