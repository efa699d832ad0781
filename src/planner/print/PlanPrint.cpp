#include "planner/print/PlanPrint.h"

#include "engine/PlanScheduleCsv.h"
#include "engine/PlanStrategyNames.h"
#include "engine/Planner.h"
#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "planner/print/PrintPages.h"
#include "platform/Platform.h"
#include "toolkit/MoneyDisplay.h"

#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace quenlow {

namespace {

constexpr qreal TitlePoints = 14;
constexpr qreal HeadingPoints = 10;
constexpr qreal TextPoints = 9;
constexpr qreal TablePoints = 8;

QString shortMonth(YearMonth start, int month)
{
    const QString words = PlanMonthName(start, month);
    return words.left(3) + words.mid(words.indexOf(QLatin1Char(' ')));
}

QString titleOf(const QString& planName)
{
    return planName.trimmed().isEmpty() ? QStringLiteral("My Debt Plan") : planName.trimmed();
}

QString settingsText(const DebtPlan& plan)
{
    QString text = QStringLiteral("Starts %1. Strategy: %2. ")
                       .arg(MonthName(plan.Start), QString::fromUtf8(StrategyTitle(plan.Strategy)));
    if (plan.PledgeCents == 0)
        return text + QStringLiteral("No pledge money.");
    return text + QStringLiteral("Pledge money: %1 a month, %2.")
                      .arg(dollarsText(plan.PledgeCents), plan.Deferred ? QStringLiteral("from the second month (Deferred)")
                                                                     : QStringLiteral("from the first month (Immediate)"));
}

// The window's headline, in its words.
QStringList resultLines(const DebtPlan& plan, const PlanOutcome& outcome, const Baseline& baseline)
{
    const bool never = !outcome.PaysOff;
    const PlanHeadline headline = HeadlineOf(plan, outcome, baseline, never ? PaymentShortfalls(plan.Debts) : std::vector<PaymentShortfall>{},
                                             never ? SuggestPledge(plan) : PledgeSuggestion{});
    QStringList lines{headline.DebtFree, headline.Totals, headline.Saving};
    lines.removeAll(QString());
    return lines;
}

// Column widths from the widest text each holds, then the page's spare width shared out.
std::vector<PrintColumn> fitColumns(const QFontMetricsF& metrics, const QList<QStringList>& widest, qreal pad,
                                    qreal pageWidth, Qt::Alignment firstAlign)
{
    std::vector<PrintColumn> columns;
    qreal used = 0;
    for (qsizetype i = 0; i < widest.size(); ++i) {
        qreal width = 0;
        for (const QString& text : widest[i])
            width = std::max(width, metrics.horizontalAdvance(text));
        columns.push_back({width + 2 * pad, i == 0 ? firstAlign : Qt::AlignRight});
        used += columns.back().width;
    }
    if (!columns.empty() && used < pageWidth)
        for (PrintColumn& column : columns)
            column.width += (pageWidth - used) / qreal(columns.size());
    return columns;
}

// A table's rows under its column names, which come again at the top of each page it runs onto.
void printRows(PrintPages& page, const QStringList& header, const QList<QStringList>& rows,
    const std::vector<PrintColumn>& columns, const QFont& plain, const QFont& bold)
{
    const qreal headerHeight = page.rowHeight(header, columns, bold);
    page.ensureRoom(headerHeight + page.plainRowHeight(plain));
    page.row(header, columns, bold, headerHeight, RowLook::Header);
    for (const QStringList& row : rows) {
        const qreal height = page.rowHeight(row, columns, plain);
        if (page.ensureRoom(height))
            page.row(header, columns, bold, headerHeight, RowLook::Header);
        page.row(row, columns, plain, height, RowLook::Wrapped);
    }
}

void printDebts(PrintPages& page, const DebtPlan& plan, qreal pad)
{
    const QFont plain = page.font(TablePoints);
    const QFont bold = page.font(TablePoints, true);
    const QStringList header{QStringLiteral("Debt"), QStringLiteral("APR"), QStringLiteral("Balance"),
                             QStringLiteral("Monthly payment"), QStringLiteral("Minimum payment")};
    QList<QStringList> widest{{QStringLiteral("Debt")}, {QStringLiteral("100.00%")}, {}, {}, {}};
    std::int64_t balance = 0, monthly = 0;
    QList<QStringList> rows;
    for (const Debt& debt : plan.Debts) {
        rows << QStringList{QString::fromStdString(debt.Name), aprText(debt.AprHundredths), dollarsText(debt.BalanceCents),
                            dollarsText(debt.MonthlyPaymentCents), dollarsText(debt.MinimumPaymentCents)};
        balance += debt.BalanceCents;
        monthly += debt.MonthlyPaymentCents;
    }
    const QStringList totals{plan.Debts.size() == 1 ? QStringLiteral("1 creditor")
                                                    : QStringLiteral("%1 creditors").arg(plan.Debts.size()),
                             QString(), dollarsText(balance), dollarsText(monthly), QString()};
    for (const QStringList& row : rows + QList<QStringList>{totals})
        for (qsizetype i = 2; i < row.size(); ++i)
            widest[i] << row[i];
    // Names take what the figures leave; a long one wraps in its cell.
    std::vector<PrintColumn> columns = fitColumns(page.metrics(plain), widest, pad,
                                                  page.width(), Qt::AlignLeft);
    printRows(page, header, rows, columns, plain, bold);
    page.row(totals, columns, bold, page.rowHeight(totals, columns, bold), RowLook::Wrapped);
}

void printPayoffs(PrintPages& page, const DebtPlan& plan, const PlanOutcome& outcome, qreal pad)
{
    const QFont plain = page.font(TablePoints);
    const QFont bold = page.font(TablePoints, true);
    const QStringList header{QStringLiteral("Debt, in the order the plan pays it"), QStringLiteral("Paid off"),
                             QStringLiteral("Interest"), QStringLiteral("Total paid")};
    QList<QStringList> rows;
    QList<QStringList> widest{{QStringLiteral("Debt")}, {}, {}, {}};
    for (const DebtOutcome& debt : outcome.Debts) {
        QStringList row{QString::fromStdString(plan.Debts[debt.ListIndex].Name)};
        if (debt.PaidOff)
            row << PlanMonthName(plan.Start, debt.PayoffMonth) << dollarsText(debt.InterestCents) << dollarsText(debt.PaidCents);
        else
            row << QStringLiteral("never") << QString() << QString();
        for (qsizetype i = 1; i < row.size(); ++i)
            widest[i] << row[i];
        rows << row;
    }
    const std::vector<PrintColumn> columns = fitColumns(page.metrics(plain), widest, pad,
                                                        page.width(), Qt::AlignLeft);
    printRows(page, header, rows, columns, plain, bold);
}

// One column of the month-by-month table.
struct ScheduleColumn {
    enum class Kind { Month, Date, Payment, Balance, TotalPayment, TotalInterest, TotalBalance } kind;
    std::size_t place = 0;  ///< the debt's place in plan order, for Payment and Balance
};

QString scheduleHeader(const ScheduleColumn& column, const DebtPlan& plan, const PlanOutcome& outcome)
{
    const auto name = [&] { return QString::fromStdString(plan.Debts[outcome.Debts[column.place].ListIndex].Name); };
    switch (column.kind) {
    case ScheduleColumn::Kind::Month: return QStringLiteral("Month");
    case ScheduleColumn::Kind::Date: return QStringLiteral("Date");
    case ScheduleColumn::Kind::Payment: return name() + QStringLiteral(" payment");
    case ScheduleColumn::Kind::Balance: return name() + QStringLiteral(" balance");
    case ScheduleColumn::Kind::TotalPayment: return QStringLiteral("Total payment");
    case ScheduleColumn::Kind::TotalInterest: return QStringLiteral("Total interest");
    case ScheduleColumn::Kind::TotalBalance: return QStringLiteral("Total balance");
    }
    return {};
}

void printSchedule(PrintPages& page, const DebtPlan& plan, const PlanOutcome& outcome, qreal pad)
{
    const QFont plain = page.font(TablePoints);
    const QFont bold = page.font(TablePoints, true);
    const QFontMetricsF metrics = page.metrics(plain);
    const std::size_t count = outcome.Debts.size();
    const int months = outcome.ScheduleMonths;

    // Each month's totals, and the largest figure of every column (the widest text it holds).
    std::vector<PlanCell> totals(static_cast<std::size_t>(months));
    std::vector<std::int64_t> largestPayment(count), largestBalance(count);
    PlanCell largestTotal;
    for (int month = 1; month <= months; ++month) {
        PlanCell& total = totals[static_cast<std::size_t>(month - 1)];
        for (std::size_t place = 0; place < count; ++place) {
            const PlanCell& cell = outcome.Cell(month, place);
            total.PaymentCents += cell.PaymentCents;
            total.InterestCents += cell.InterestCents;
            total.BalanceCents += cell.BalanceCents;
            largestPayment[place] = std::max(largestPayment[place], std::abs(cell.PaymentCents));
            largestBalance[place] = std::max(largestBalance[place], std::abs(cell.BalanceCents));
        }
        largestTotal.PaymentCents = std::max(largestTotal.PaymentCents, std::abs(total.PaymentCents));
        largestTotal.InterestCents = std::max(largestTotal.InterestCents, std::abs(total.InterestCents));
        largestTotal.BalanceCents = std::max(largestTotal.BalanceCents, std::abs(total.BalanceCents));
    }
    // Header words should not break inside a word where the figures leave room.
    const QFontMetricsF headerMetrics = page.metrics(bold);
    qreal wordRoom = 0;
    for (const QString& word : {QStringLiteral("payment"), QStringLiteral("interest"), QStringLiteral("balance")})
        wordRoom = std::max(wordRoom, headerMetrics.horizontalAdvance(word));
    const auto widthFor = [&](const QString& widest) {
        return std::max(metrics.horizontalAdvance(widest), wordRoom) + 2 * pad;
    };

    // The columns in blocks that stay together: each debt's payment and balance, then the totals.
    using Kind = ScheduleColumn::Kind;
    struct Block {
        std::vector<ScheduleColumn> columns;
        std::vector<qreal> widths;
    };
    std::vector<Block> blocks;
    for (std::size_t place = 0; place < count; ++place)
        blocks.push_back({{{Kind::Payment, place}, {Kind::Balance, place}},
                          {widthFor(dollarsText(largestPayment[place])), widthFor(dollarsText(largestBalance[place]))}});
    blocks.push_back({{{Kind::TotalPayment}, {Kind::TotalInterest}, {Kind::TotalBalance}},
                      {widthFor(dollarsText(largestTotal.PaymentCents)), widthFor(dollarsText(largestTotal.InterestCents)),
                       widthFor(dollarsText(largestTotal.BalanceCents))}});
    const std::vector<ScheduleColumn> leading{{Kind::Month}, {Kind::Date}};
    const std::vector<qreal> leadingWidths{std::max(headerMetrics.horizontalAdvance(QStringLiteral("Month")),
                                                    metrics.horizontalAdvance(QString::number(months))) + 2 * pad,
                                           metrics.horizontalAdvance(QStringLiteral("May 20000")) + 2 * pad};

    // As many blocks across the page as fit, each part of the table with the month and date.
    std::vector<std::pair<std::size_t, std::size_t>> parts;  // [first, last) blocks
    const qreal leadingWidth = leadingWidths[0] + leadingWidths[1];
    for (std::size_t first = 0; first < blocks.size();) {
        std::size_t last = first;
        qreal width = leadingWidth;
        do {
            for (qreal w : blocks[last].widths)
                width += w;
            ++last;
        } while (last < blocks.size()
                 && width + std::accumulate(blocks[last].widths.begin(), blocks[last].widths.end(), 0.0) <= page.width());
        parts.emplace_back(first, last);
        first = last;
    }

    const qreal rowHeight = page.plainRowHeight(plain);
    for (std::size_t part = 0; part < parts.size(); ++part) {
        std::vector<ScheduleColumn> columns = leading;
        std::vector<qreal> widths = leadingWidths;
        for (std::size_t b = parts[part].first; b < parts[part].second; ++b) {
            columns.insert(columns.end(), blocks[b].columns.begin(), blocks[b].columns.end());
            widths.insert(widths.end(), blocks[b].widths.begin(), blocks[b].widths.end());
        }
        const qreal used = std::accumulate(widths.begin(), widths.end(), 0.0);
        std::vector<PrintColumn> printColumns;
        for (std::size_t i = 0; i < columns.size(); ++i)
            printColumns.push_back({widths[i] + std::max(0.0, page.width() - used) / qreal(columns.size()),
                                    i == 1 ? Qt::AlignLeft : Qt::AlignRight});
        QStringList header;
        for (const ScheduleColumn& column : columns)
            header << scheduleHeader(column, plan, outcome);
        const qreal headerHeight = page.rowHeight(header, printColumns, bold);

        // Every part after the first begins a page of its own.
        QString title = QStringLiteral("Month by month");
        if (parts.size() > 1)
            title += QStringLiteral(" (part %1 of %2)").arg(part + 1).arg(parts.size());
        const QFont heading = page.font(HeadingPoints, true);
        if (part > 0)
            page.ensureRoom(1e9);
        page.ensureRoom(page.lineHeight(heading) * 2 + headerHeight + rowHeight);
        page.paragraph(title, heading, page.lineHeight(heading) / 3);
        page.row(header, printColumns, bold, headerHeight, RowLook::Header);

        // A debt's cells stay empty after the month it is paid off.
        const auto over = [&](std::size_t place, int month) {
            return outcome.Debts[place].PaidOff && month > outcome.Debts[place].PayoffMonth;
        };
        QStringList cells;
        for (int month = 1; month <= months; ++month) {
            const PlanCell& total = totals[static_cast<std::size_t>(month - 1)];
            cells.clear();
            for (const ScheduleColumn& column : columns) {
                switch (column.kind) {
                case Kind::Month: cells << QString::number(month); break;
                case Kind::Date: cells << shortMonth(plan.Start, month); break;
                case Kind::Payment:
                    cells << (over(column.place, month) ? QString()
                                                         : dollarsText(outcome.Cell(month, column.place).PaymentCents));
                    break;
                case Kind::Balance:
                    cells << (over(column.place, month) ? QString()
                                                         : dollarsText(outcome.Cell(month, column.place).BalanceCents));
                    break;
                case Kind::TotalPayment: cells << dollarsText(total.PaymentCents); break;
                case Kind::TotalInterest: cells << dollarsText(total.InterestCents); break;
                case Kind::TotalBalance: cells << dollarsText(total.BalanceCents); break;
                }
            }
            // A new page starts with the column names again.
            if (page.ensureRoom(rowHeight))
                page.row(header, printColumns, bold, headerHeight, RowLook::Header);
            page.row(cells, printColumns, plain, rowHeight, RowLook::Plain);
        }
    }
}

QString suggestedSchedulePath(const QString& planName)
{
    QString name = titleOf(planName);
    // Characters that some file systems refuse become blanks.
    static const QString Unsafe = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : name)
        if (Unsafe.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char(' ');
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name.simplified() + QStringLiteral(" schedule.csv"));
}

}  // namespace

int PrintPlan(QPagedPaintDevice& device, const QString& planName, const DebtPlan& plan)
{
    const QString title = titleOf(planName);
    PrintPages page(device, title);
    if (!page.active())
        return 0;
    const QFont text = page.font(TextPoints);
    const QFont heading = page.font(HeadingPoints, true);
    const qreal gap = page.lineHeight(text);
    const qreal pad = gap * 0.4;

    page.paragraph(title, page.font(TitlePoints, true), gap / 2);
    page.paragraph(settingsText(plan), text, gap);
    if (plan.Debts.empty()) {
        page.paragraph(QStringLiteral("This plan has no debts yet."), text, 0);
        return page.pages();
    }

    page.paragraph(QStringLiteral("Debts"), heading, gap / 3);
    printDebts(page, plan, pad);
    page.skip(gap);

    const PlanOutcome outcome = RunPlan(plan, KeepSchedule::Yes);
    const Baseline baseline = RunBaseline(plan.Debts);
    page.ensureRoom(page.lineHeight(heading) + 3 * gap);
    page.paragraph(QStringLiteral("Results"), heading, gap / 3);
    for (const QString& line : resultLines(plan, outcome, baseline))
        page.paragraph(line, text, gap / 3);
    page.skip(gap / 2);
    printPayoffs(page, plan, outcome, pad);
    page.skip(gap);

    if (!outcome.PaysOff)
        page.paragraph(QStringLiteral("The months below are those worked out before it was certain that the plan "
                                      "never pays off."),
                       text, gap / 2);
    printSchedule(page, plan, outcome, pad);
    return page.pages();
}

bool ChooseAndPrintPlan(QWidget* parent, const QString& planName, const DebtPlan& plan)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titleOf(planName));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print %1").arg(titleOf(planName)));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (PrintPlan(printer, planName, plan) == 0 || printer.printerState() == QPrinter::Error) {
        showError(QStringLiteral("The plan could not be printed: the printer or the file it prints to could not be "
                                 "opened."),
                  parent);
        return false;
    }
    return true;
}

bool ChooseAndExportSchedule(QWidget* parent, const QString& planName, const DebtPlan& plan)
{
    if (plan.Debts.empty()) {
        showInformation(QStringLiteral("This plan has no debts yet, so it has no schedule to save."), parent);
        return false;
    }
    const QString path = platform().saveFileName(QStringLiteral("Save the schedule"), suggestedSchedulePath(planName),
                                                 QStringLiteral("CSV files (*.csv);;All files (*)"), parent);
    if (path.isEmpty())
        return false;
    const std::string text = PlanScheduleCsv(plan, RunPlan(plan, KeepSchedule::Yes));

    // Written beside the target and renamed over it at the end: a failure leaves no half file.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        showError(QStringLiteral("The schedule could not be saved as\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason),
                  parent);
    }
    return written;
}

}  // namespace quenlow
