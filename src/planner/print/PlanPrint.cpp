/*
 * Lays out a plan's printout from results already worked out, in a fixed order: title, settings
 * line, debts table, changes, result lines, payoff table and the month-by-month schedule.
 * Everything is drawn through one PrintPages cursor that moves down the page. The tables share
 * fitColumns, which sizes each column from the widest text it will hold and spreads any spare page
 * width evenly. Before the Changes and Results headings the code asks for room, so a heading is
 * not left alone at a page's foot. Two entry points wrap this: one asks for a printer and reports
 * a failure, the other writes the schedule CSV to a chosen path.
 */
#include "planner/print/PlanPrint.h"

#include "details/ScheduleFile.h"
#include "engine/PlanScheduleCsv.h"
#include "engine/PlanStrategyNames.h"
#include "engine/Planner.h"
#include "engine/YearMonthText.h"
#include "planner/results/PlanWords.h"
#include "platform/Platform.h"
#include "toolkit/MoneyDisplay.h"
#include "toolkit/PrintPages.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace quenlow {

namespace {

// Point sizes on paper. A smaller table size narrows every measured column, so more debts fit in
// each band of the schedule.
constexpr qreal TitlePoints = 14;
constexpr qreal HeadingPoints = 10;
constexpr qreal TextPoints = 9;
constexpr qreal TablePoints = 8;

// Keeps the first three letters of the month word and everything from the first space on, so
// "September <year>" becomes "Sep <year>".
QString shortMonth(YearMonth start, int month)
{
    const QString words = PlanMonthName(start, month);
    return words.left(3) + words.mid(words.indexOf(QLatin1Char(' ')));
}

// A name of only spaces counts as none. The result is the page footer, the printer's document name
// and the suggested schedule file name.
QString titleOf(const QString& planName)
{
    return planName.trimmed().isEmpty() ? QStringLiteral("My Debt Plan") : planName.trimmed();
}

// A zero pledge ends the sentence with "No pledge money."; otherwise the amount follows, and
// whether it starts in the first month or the second (Deferred).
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
QStringList resultLines(const PlanResults& results)
{
    // Empty headline parts are dropped, so no blank paragraph is printed for them.
    const PlanHeadline headline = HeadlineOf(results);
    QStringList lines{headline.DebtFree, headline.Totals, headline.Saving, headline.MinimumsOnly};
    lines.removeAll(QString());
    return lines;
}

// Column widths from the widest text each holds, then the page's spare width shared out.
std::vector<PrintColumn> fitColumns(const QFontMetricsF& metrics, const QList<QStringList>& widest, qreal pad,
                                    qreal pageWidth, Qt::Alignment firstAlign)
{
    // Each column is its widest text plus `pad` at both sides. The first column takes `firstAlign`
    // and the rest align right.
    std::vector<PrintColumn> columns;
    qreal used = 0;
    for (qsizetype i = 0; i < widest.size(); ++i) {
        qreal width = 0;
        for (const QString& text : widest[i])
            width = std::max(width, metrics.horizontalAdvance(text));
        columns.push_back({width + 2 * pad, i == 0 ? firstAlign : Qt::AlignRight});
        used += columns.back().width;
    }
    // Example: widths 100, 50 and 50 on a 400-wide page use 200, so each column gains 200 / 3 ≈
    // 66.7. Columns that together are wider than the page are left as measured, not shrunk.
    if (!columns.empty() && used < pageWidth)
        for (PrintColumn& column : columns)
            column.width += (pageWidth - used) / qreal(columns.size());
    return columns;
}

// A small table whose rows wrap (names), under one row of column names.
void printRows(PrintPages& page, const QStringList& header, const QList<PrintRow>& rows,
               const std::vector<PrintColumn>& columns)
{
    // The row callback captures `rows` by reference, so it is valid only while this call runs. The
    // single header row uses the body's column widths.
    page.table({QString(), {{header, columns}}, columns, TablePoints, RowLook::Wrapped, int(rows.size()),
                [&](int row) { return rows[row]; }});
}

// A debt's APR, and its promotional rate while it lasts: "19.8%, 0% to Apr 2027".
QString aprWords(const Debt& debt)
{
    // Without a promotion only the standing APR is shown. With one, the promotional rate and its
    // end month follow in the short month form.
    if (!debt.PromoUntil)
        return aprText(debt.AprHundredths);
    const QString until = MonthName(*debt.PromoUntil);
    return QStringLiteral("%1, %2 to %3")
        .arg(aprText(debt.AprHundredths), aprText(debt.PromoAprHundredths), until.left(3) + until.mid(until.indexOf(QLatin1Char(' '))));
}

// A debt's minimum as its rule sets it: "$25.00", "2% of the balance, at least $25.00", "1% plus
// interest".
QString minimumText(const Debt& debt)
{
    // A fixed rule prints the amount. A percent rule prints its rate through aprText, then "of the
    // balance" or "plus interest", and adds the floor only when it is above zero.
    if (debt.Minimum == MinimumRule::Fixed)
        return dollarsText(debt.MinimumPaymentCents);
    QString text = aprText(debt.MinimumPercentHundredths)
        + (debt.Minimum == MinimumRule::Percent ? QStringLiteral(" of the balance") : QStringLiteral(" plus interest"));
    if (debt.MinimumFloorCents > 0)
        text += QStringLiteral(", at least ") + dollarsText(debt.MinimumFloorCents);
    return text;
}

void printDebts(PrintPages& page, const DebtPlan& plan, qreal pad)
{
    const QStringList header{QStringLiteral("Debt"), QStringLiteral("APR"), QStringLiteral("Balance"),
                             QStringLiteral("Monthly payment"), QStringLiteral("Minimum payment")};
    // Only the header word seeds the name column, so names never widen it; they wrap within its
    // width plus its share of the spare. "100.00%" reserves room for an APR up to that width.
    QList<QStringList> widest{{QStringLiteral("Debt")}, {QStringLiteral("100.00%")}, {}, {}, {}};
    // Balances and monthly payments are summed in 64-bit cents for the totals row.
    std::int64_t balance = 0, monthly = 0;
    QList<PrintRow> rows;
    for (const Debt& debt : plan.Debts) {
        rows.append({{QString::fromStdString(debt.Name), aprWords(debt), dollarsText(debt.BalanceCents),
                      dollarsText(debt.MonthlyPaymentCents), minimumText(debt)}});
        balance += debt.BalanceCents;
        monthly += debt.MonthlyPaymentCents;
    }
    // The totals close the table, in bold, on the page of its last debts.
    rows.append({{plan.Debts.size() == 1 ? QStringLiteral("1 creditor")
                                         : QStringLiteral("%1 creditors").arg(plan.Debts.size()),
                  QString(), dollarsText(balance), dollarsText(monthly), QString()},
                 true});
    // Every row's cells from the second column on, the totals row included, join the width
    // measure. They are measured in the bold table font, so the bold totals fit too.
    for (const PrintRow& row : rows)
        for (qsizetype i = 1; i < row.cells.size(); ++i)
            widest[i] << row.cells[i];
    // Names take what the figures leave; a long one wraps in its cell.
    printRows(page, header, rows,
              fitColumns(page.metrics(page.font(TablePoints, true)), widest, pad, page.width(), Qt::AlignLeft));
}

// The plan's changes in the order they were added, one line each, those that change nothing
// said so.
void printChanges(PrintPages& page, const PlanResults& results, const QFont& text, qreal gap)
{
    const DebtPlan& plan = results.Plan;
    // `ChangesApplied` is read only where it has an entry, so changes past its end get no note.
    // The section's gap follows only the last line.
    for (std::size_t i = 0; i < plan.Changes.size(); ++i) {
        QString line = ChangeLine(plan.Changes[i], plan);
        if (i < results.ChangesApplied.size() && !results.ChangesApplied[i])
            line += QStringLiteral(" (changes nothing: outside the plan's months)");
        page.paragraph(line, text, i + 1 == plan.Changes.size() ? gap : 0);
    }
}

void printPayoffs(PrintPages& page, const DebtPlan& plan, const PlanOutcome& outcome, qreal pad)
{
    // Rows come in `outcome.Debts` order, and `ListIndex` maps each one back to its plan debt for
    // the name. A debt never paid off shows "never", with its other cells empty.
    const QStringList header{QStringLiteral("Debt, in the order the plan pays it"), QStringLiteral("Paid off"),
                             QStringLiteral("Interest"), QStringLiteral("Total paid")};
    QList<PrintRow> rows;
    QList<QStringList> widest{{QStringLiteral("Debt")}, {}, {}, {}};
    for (const DebtOutcome& debt : outcome.Debts) {
        QStringList row{QString::fromStdString(plan.Debts[debt.ListIndex].Name)};
        if (debt.PaidOff)
            row << PlanMonthName(plan.Start, debt.PayoffMonth) << dollarsText(debt.InterestCents) << dollarsText(debt.PaidCents);
        else
            row << QStringLiteral("never") << QString() << QString();
        for (qsizetype i = 1; i < row.size(); ++i)
            widest[i] << row[i];
        rows.append({row});
    }
    // No row here is bold, so the regular table font measures the widths.
    printRows(page, header, rows,
              fitColumns(page.metrics(page.font(TablePoints)), widest, pad, page.width(), Qt::AlignLeft));
}

// A month's payment, interest and balance: one debt's or the totals.
constexpr std::array<std::int64_t PlanCell::*, 3> Figures{&PlanCell::PaymentCents, &PlanCell::InterestCents,
                                                          &PlanCell::BalanceCents};

// The month-by-month table. Its columns come in bands of debts across the page, each band with
// the month, its debts' payment, interest and balance, and the month's totals, so that every
// figure is on the page of its month. A band follows the one before where there is room.
void printSchedule(PrintPages& page, const DebtPlan& plan, const PlanOutcome& outcome, qreal pad, qreal gap)
{
    // Figures are measured in the regular table font and column names in the bold one.
    const QFontMetricsF metrics = page.metrics(page.font(TablePoints));
    const QFontMetricsF headerMetrics = page.metrics(page.font(TablePoints, true));
    const std::size_t count = outcome.Debts.size();
    const int months = outcome.ScheduleMonths;

    // Each month's totals, and the largest figure of every column (the widest text it holds).
    std::vector<PlanCell> totals(static_cast<std::size_t>(months));
    // `largest[count]` holds the totals' largest figures, and `totals[m - 1]` is month m's sum
    // over all debts.
    std::vector<PlanCell> largest(count + 1);  // the debts in plan order, then the totals
    // Magnitudes are compared, so a negative figure widens its column by its size.
    const auto widen = [](PlanCell& largest, const PlanCell& cell) {
        for (auto figure : Figures)
            largest.*figure = std::max(largest.*figure, std::abs(cell.*figure));
    };
    for (int month = 1; month <= months; ++month) {
        PlanCell& total = totals[static_cast<std::size_t>(month - 1)];
        for (std::size_t place = 0; place < count; ++place) {
            const PlanCell& cell = outcome.Cell(month, place);
            for (auto figure : Figures)
                total.*figure += cell.*figure;
            widen(largest[place], cell);
        }
        widen(largest[count], total);
    }
    const QStringList figureNames{QStringLiteral("Payment"), QStringLiteral("Interest"), QStringLiteral("Balance")};
    std::vector<std::array<qreal, 3>> widths(count + 1);
    std::vector<qreal> blockWidths(count + 1);
    // A block is the three columns of one debt or of the totals. Each column is as wide as the
    // larger of its largest figure's text and its name, plus padding, and the block's width is the
    // sum of its three.
    for (std::size_t block = 0; block <= count; ++block)
        for (std::size_t i = 0; i < Figures.size(); ++i) {
            widths[block][i] = std::max(metrics.horizontalAdvance(dollarsText(largest[block].*Figures[i])),
                                        headerMetrics.horizontalAdvance(figureNames[qsizetype(i)]))
                + 2 * pad;
            blockWidths[block] += widths[block][i];
        }
    // The month column fits whichever is wider: the word "Month" or the highest month number.
    const qreal monthWidth = std::max(headerMetrics.horizontalAdvance(QStringLiteral("Month")),
                                      metrics.horizontalAdvance(QString::number(months)))
        + 2 * pad;
    // One sample date sizes the date column for every row.
    const qreal dateWidth = metrics.horizontalAdvance(QStringLiteral("May 2000")) + 2 * pad;
    // The month's one-time extras, beside its date, when the plan has any.
    const bool extras = ScheduleHasExtras(outcome);
    // Stays zero when no month has an extra, so the lead is the date column alone.
    qreal extraWidth = 0;
    if (extras) {
        std::int64_t largestExtra = 0;
        for (int month = 1; month <= months; ++month)
            largestExtra = std::max(largestExtra, ExtraInMonth(outcome, month));
        extraWidth = std::max(metrics.horizontalAdvance(dollarsText(largestExtra)),
                              headerMetrics.horizontalAdvance(QStringLiteral("Extra")))
            + 2 * pad;
    }
    const qreal leadWidth = dateWidth + extraWidth;

    // As many debts in a band as fit beside the month and the totals, and at least one.
    std::vector<std::pair<std::size_t, std::size_t>> bands;  // [first, last) debts
    // The month, date, extra and totals columns appear in every band; only the debts' blocks are
    // divided among bands.
    const qreal fixedWidth = monthWidth + leadWidth + blockWidths[count];
    // Each band always takes its first debt, even one wider than the page, then adds debts while
    // they fit. Example: page 500, fixed 200, blocks of 120 give 320, then 440, then 560, which is
    // over, so each band holds two debts.
    for (std::size_t first = 0; first < count;) {
        std::size_t last = first + 1;
        qreal width = fixedWidth + blockWidths[first];
        while (last < count && width + blockWidths[last] <= page.width())
            width += blockWidths[last++];
        bands.emplace_back(first, last);
        first = last;
    }

    // A debt's cells stay empty after the month it is paid off.
    const auto over = [&](std::size_t place, int month) {
        return outcome.Debts[place].PaidOff && month > outcome.Debts[place].PayoffMonth;
    };
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const auto [first, last] = bands[band];
        std::vector<std::size_t> blocks;  // the debts' places, then `count` for the totals
        for (std::size_t place = first; place < last; ++place)
            blocks.push_back(place);
        blocks.push_back(count);
        qreal used = monthWidth + leadWidth;
        for (std::size_t block : blocks)
            used += blockWidths[block];
        const int leadColumns = extras ? 3 : 2;
        // What is left of the page width is shared evenly among all of the band's columns: the two
        // or three lead columns and three per block. A band that is already wider than the page
        // gets nothing.
        const qreal spare = std::max<qreal>(0, page.width() - used) / qreal(leadColumns + 3 * blocks.size());

        // Two rows of names: each debt's name (and "Total") over its three columns, then the
        // columns' own.
        std::vector<PrintColumn> columns{{monthWidth + spare, Qt::AlignRight}, {dateWidth + spare, Qt::AlignLeft}};
        // The group row's first cell spans month, date and extra with their shares of the spare,
        // so each later group lines up over its block's three columns.
        PrintHeaderRow groups{{QString()}, {{monthWidth + leadWidth + leadColumns * spare, Qt::AlignLeft}}};
        PrintHeaderRow names{{QStringLiteral("Month"), QStringLiteral("Date")}, {}};
        if (extras) {
            columns.push_back({extraWidth + spare, Qt::AlignRight});
            names.cells << QStringLiteral("Extra");
        }
        for (std::size_t block : blocks) {
            for (std::size_t i = 0; i < Figures.size(); ++i) {
                columns.push_back({widths[block][i] + spare, Qt::AlignRight});
                names.cells << figureNames[qsizetype(i)];
            }
            groups.cells << (block == count ? QStringLiteral("Total")
                                            : QString::fromStdString(plan.Debts[outcome.Debts[block].ListIndex].Name));
            groups.columns.push_back({blockWidths[block] + 3 * spare, Qt::AlignHCenter});
        }
        names.columns = columns;

        // The part count appears only when the debts need more than one band.
        QString caption = QStringLiteral("Month by month");
        if (bands.size() > 1)
            caption += QStringLiteral(" (part %1 of %2)").arg(band + 1).arg(bands.size());
        if (band > 0)
            page.skip(gap);
        // Rows are built on demand from the row index; `blocks` and `totals` are captured by
        // reference and outlive the call. `totals[row]` is month `row + 1`.
        page.table({caption, {groups, names}, columns, TablePoints, RowLook::Plain, months, [&](int row) {
                        const int month = row + 1;
                        PrintRow cells{{QString::number(month), shortMonth(plan.Start, month)}};
                        if (extras) {
                            const std::int64_t extra = ExtraInMonth(outcome, month);
                            cells.cells << (extra == 0 ? QString() : dollarsText(extra));
                        }
                        for (std::size_t block : blocks) {
                            // Only debt blocks are blanked after their payoff; the totals always
                            // print.
                            const bool empty = block < count && over(block, month);
                            const PlanCell& cell = block == count ? totals[std::size_t(row)]
                                                                  : outcome.Cell(month, block);
                            for (auto figure : Figures)
                                cells.cells << (empty ? QString() : dollarsText(cell.*figure));
                        }
                        return cells;
                    }});
    }
}

}  // namespace

int PrintPlan(QPagedPaintDevice& device, const QString& planName, const PlanResults& results)
{
    const DebtPlan& plan = results.Plan;
    const QString title = titleOf(planName);
    PrintPages page(device, title);
    // When the device could not be painted on, nothing is drawn, and 0 tells callers that printing
    // failed.
    if (!page.active())
        return 0;
    const QFont text = page.font(TextPoints);
    const QFont heading = page.font(HeadingPoints, true);
    // One line of body text sets the vertical gap, and cell padding is 0.4 of it, so all spacing
    // follows the font on this device.
    const qreal gap = page.lineHeight(text);
    const qreal pad = gap * 0.4;

    page.paragraph(title, page.font(TitlePoints, true), gap / 2);
    page.paragraph(settingsText(plan), text, gap);
    // An empty plan prints only its title, its settings and this note, with no tables.
    if (plan.Debts.empty()) {
        page.paragraph(QStringLiteral("This plan has no debts yet."), text, 0);
        return page.pages();
    }

    page.paragraph(QStringLiteral("Debts"), heading, gap / 3);
    printDebts(page, plan, pad);
    page.skip(gap);
    if (!plan.Changes.empty()) {
        // Asks for room for the heading plus two lines, so the heading does not sit alone at the
        // foot of a page; Results asks for three.
        page.ensureRoom(page.lineHeight(heading) + 2 * gap);
        page.paragraph(QStringLiteral("Changes"), heading, gap / 3);
        printChanges(page, results, text, gap);
    }

    const PlanOutcome& outcome = results.Outcome;
    page.ensureRoom(page.lineHeight(heading) + 3 * gap);
    page.paragraph(QStringLiteral("Results"), heading, gap / 3);
    for (const QString& line : resultLines(results))
        page.paragraph(line, text, gap / 3);
    page.skip(gap / 2);
    printPayoffs(page, plan, outcome, pad);
    page.skip(gap);

    // When the plan never pays off, this note is printed before the schedule, which holds only the
    // months worked out.
    if (!outcome.PaysOff)
        page.paragraph(QStringLiteral("The months below are those worked out before it was certain that the plan "
                                      "never pays off."),
                       text, gap / 2);
    printSchedule(page, plan, outcome, pad, gap);
    return page.pages();
}

bool ChooseAndPrintPlan(QWidget* parent, const QString& planName, const PlanResults& results)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titleOf(planName));
    // The second argument tells SetUpHomePaper whether the printer is a native one rather than a
    // file format.
    SetUpHomePaper(printer, printer.outputFormat() == QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print %1").arg(titleOf(planName)));
    // A cancel returns false with no message.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A zero page count and the printer's error state both count as failure and are shown to the
    // user.
    if (PrintPlan(printer, planName, results) == 0 || printer.printerState() == QPrinter::Error) {
        showError(QStringLiteral("The plan could not be printed: the printer or the file it prints to could not be "
                                 "opened."),
                  parent);
        return false;
    }
    return true;
}

bool ChooseAndExportSchedule(QWidget* parent, const QString& planName, const PlanResults& results)
{
    // An empty plan gets a note instead of a save dialog.
    if (results.Plan.Debts.empty()) {
        showInformation(QStringLiteral("This plan has no debts yet, so it has no schedule to save."), parent);
        return false;
    }
    const QString path = AskSchedulePath(titleOf(planName), parent);
    // An empty path means the user cancelled, so nothing is written and the result is false;
    // otherwise the result is whatever WriteScheduleFile returns.
    return !path.isEmpty() && WriteScheduleFile(path, PlanScheduleCsv(results.Plan, results.Outcome), parent);
}

}  // namespace quenlow
