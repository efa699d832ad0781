// The plan chart as a user meets it: the readout follows the arrow keys, Home, End and the
// pointer and is announced to screen readers; the chart is named and described; the bands and
// the baseline line are where the figures put them at device pixel ratios 1, 1.5 and 2, with
// grid lines one device pixel wide; plans that never pay off, or have no debts, draw and read
// out sensibly. Figures from a separate script (see PlanChartCases.h).

#include "engine/Planner.h"
#include "PlanChartCases.h"
#include "planner/results/PlanResults.h"
#include "planner/chart/PlanChart.h"
#include "planner/chart/PlanChartColors.h"
#include "planner/chart/PlanChartPlot.h"
#include "support/AccessibilityChecks.h"
#include "ChangedPlanResults.h"
#include "support/PixelCounts.h"
#include "toolkit/Colors.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

// The chart on `plan`, not shown yet: shown alone it is a window whose one control takes the
// keyboard at once.
void setUp(PlanChart& chart, const DebtPlan& plan)
{
    chart.setResults(WorkOutResults(plan));
    chart.resize(640, 420);
    chart.layout()->activate();  // the plot takes its size now, shown or not
}

QString readoutLabel(const PlanChart& chart)
{
    return chart.findChild<QLabel*>(QStringLiteral("PlanChartReadout"))->text();
}

// The two-card plan's readouts (Visa first in plan order).
const QString Month1 = QStringLiteral("March 2027 (month 1)\n"
                                      "Owed in all: $1,522.95 (without the plan: $1,542.95)\n"
                                      "Visa: $936.50; Store card: $586.45");
const QString Month2 = QStringLiteral("April 2027 (month 2)\n"
                                      "Owed in all: $1,444.70 (without the plan: $1,485.10)\n"
                                      "Visa: $871.95; Store card: $572.75");
const QString Month13 = QStringLiteral("March 2028 (month 13)\n"
                                       "Owed in all: $499.65 (without the plan: $791.95)\n"
                                       "Visa: $87.62; Store card: $412.03");
const QString Month25 = QStringLiteral("March 2029 (month 25)\n"
                                       "Owed in all: $0.00 (without the plan: $0.00)\n"
                                       "Visa: paid off; Store card: paid off");

}  // namespace

class PlanChartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readoutFollowsTheKeys();
    void readoutFollowsThePointer();
    void namedDescribedAndAnnounced();
    void bandsAndLineWhereTheFiguresPutThem_data();
    void bandsAndLineWhereTheFiguresPutThem();
    void legendShowsEachDebtsColour();
    void marksWhereTheirMonthsAre_data();
    void marksWhereTheirMonthsAre();
    void yearsLabelledUnderTheTimeAxis_data();
    void yearsLabelledUnderTheTimeAxis();
    void focusIsVisible();
    void plansThatNeverPayOffOrHaveNoDebts_data();
    void plansThatNeverPayOffOrHaveNoDebts();
    void aNewPlanKeepsTheMonthWithinItsSpan();
    void renderForALook();
};

void PlanChartTest::readoutFollowsTheKeys()
{
    PlanChart chart;
    setUp(chart, twoCardsPlan());
    QCOMPARE(chart.lastMonth(), 25);
    QCOMPARE(chart.month(), 0);

    // The chart takes the keyboard and starts on the first month.
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.setFocus();
    QVERIFY(chart.plot()->hasFocus());
    QCOMPARE(chart.readout(), Month1);
    QCOMPARE(readoutLabel(chart), Month1);

    QWidget* plot = chart.plot();
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(readoutLabel(chart), Month2);
    QTest::keyClick(plot, Qt::Key_PageDown);  // a year on
    QCOMPARE(chart.month(), 14);
    QTest::keyClick(plot, Qt::Key_Left);
    QCOMPARE(readoutLabel(chart), Month13);
    QTest::keyClick(plot, Qt::Key_End);
    QCOMPARE(readoutLabel(chart), Month25);
    QTest::keyClick(plot, Qt::Key_Right);  // nothing past the end
    QCOMPARE(chart.month(), 25);
    QTest::keyClick(plot, Qt::Key_Home);
    QCOMPARE(readoutLabel(chart), Month1);
    QTest::keyClick(plot, Qt::Key_Left);  // nor before the start
    QCOMPARE(chart.month(), 1);
    QTest::keyClick(plot, Qt::Key_PageUp);
    QCOMPARE(chart.month(), 1);
}

void PlanChartTest::readoutFollowsThePointer()
{
    PlanChart chart;
    chart.plot()->setFocusPolicy(Qt::NoFocus);  // the pointer alone
    setUp(chart, twoCardsPlan());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(readoutLabel(chart), QStringLiteral("Point at the chart, or use the arrow keys, to read a month."));

    // 25 months across the plot: month m lies m/25 of the way along.
    const QRect plot = chart.plot()->plotArea();
    const auto at = [&](double share) { return QPoint(plot.left() + int(std::lround(plot.width() * share)), plot.center().y()); };
    QTest::mouseMove(chart.plot(), at(2.0 / 25));
    QCOMPARE(readoutLabel(chart), Month2);
    QTest::mouseMove(chart.plot(), at(13.0 / 25));
    QCOMPARE(readoutLabel(chart), Month13);
    QTest::mouseMove(chart.plot(), at(1.0));
    QCOMPARE(readoutLabel(chart), Month25);
    // The left edge is the starting balances; the first month is the first one read out.
    QTest::mouseMove(chart.plot(), at(0.0));
    QCOMPARE(readoutLabel(chart), Month1);
    // Above the plot (the legend) the month stays.
    QTest::mouseMove(chart.plot(), at(13.0 / 25));
    QTest::mouseMove(chart.plot(), QPoint(plot.left() + plot.width() / 2, plot.top() - 10));
    QCOMPARE(chart.month(), 13);
}

void PlanChartTest::namedDescribedAndAnnounced()
{
    PlanChart chart;
    setUp(chart, twoCardsPlan());
    QWidget* plot = chart.plot();
    QCOMPARE(accessibleText(plot, QAccessible::Name), QStringLiteral("Plan balances chart"));
    const QString summary = QStringLiteral(
        "The balances of 2 debts over time from March 2027, one band each in plan order: all paid off in "
        "September 2028, after 1 year 7 months. The line is the total owed without the plan: paid off in "
        "March 2029, after 2 years 1 month. Use the Left and Right arrow keys, Home and End to read a month.");
    QCOMPARE(accessibleText(plot, QAccessible::Description), summary);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QVERIFY(accessibilityProblems(&chart).isEmpty());

    // Each month picked changes the description, which screen readers announce (the toolkit
    // sends the change): the month's figures first, then the summary.
    QSignalSpy said(&chart, &PlanChart::readoutChanged);
    chart.setMonth(13);
    QCOMPARE(accessibleText(plot, QAccessible::Description), Month13 + QLatin1Char('\n') + summary);
    QTest::keyClick(plot, Qt::Key_Home);
    QCOMPARE(accessibleText(plot, QAccessible::Description), Month1 + QLatin1Char('\n') + summary);
    QCOMPARE(said.count(), 2);
    QTest::keyClick(plot, Qt::Key_Left);  // already the first month: nothing new to say
    QCOMPARE(said.count(), 2);
    QCOMPARE(said.last().first().toString(), Month1);
    QCOMPARE(accessibleText(chart.findChild<QLabel*>(QStringLiteral("PlanChartReadout")), QAccessible::Name),
             QStringLiteral("Chart readout"));
}

void PlanChartTest::bandsAndLineWhereTheFiguresPutThem_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.5") << 1.5;
    QTest::newRow("scale 2") << 2.0;
}

void PlanChartTest::bandsAndLineWhereTheFiguresPutThem()
{
    QFETCH(qreal, ratio);
    PlanChart chart;
    setUp(chart, twoCardsPlan());
    const QImage image = chart.plot()->picture(ratio);
    QCOMPARE(image.size(), (QSizeF(chart.plot()->size()) * ratio).toSize());

    // The balance axis runs from $0 to a round $2,000 above the $1,600 owed at the start.
    const QRectF plot = chart.plot()->plotArea();
    const auto pixel = [&](double month, double dollars) {
        const QPointF at(plot.left() + plot.width() * month / 25, plot.top() + plot.height() * (1 - dollars / 2000));
        return image.pixelColor((at * ratio).toPoint());
    };
    const QColor visa = PlanBandColor(0), store = PlanBandColor(1), white(Qt::white);
    QVERIFY(visa != store);
    // Month 2: Visa from $0 to $871.95 at the bottom, the store card on it up to $1,444.70, the
    // baseline's line at $1,485.10, nothing above.
    QCOMPARE(pixel(2, 400), visa);
    QCOMPARE(pixel(2, 1150), store);
    QCOMPARE(pixel(2, 1800), white);
    // Month 16: Visa is gone; the store card owes $213.27 and the baseline $583.50.
    QCOMPARE(pixel(16, 100), store);
    QCOMPARE(pixel(16, 400), white);
    // Halfway through month 22 the plan is over; the baseline's line runs from $215.80 owed
    // after month 21 to $139.08 after month 22, through $177.44, and is black there.
    QCOMPARE(pixel(21.5, 60), white);
    QVERIFY2(qGray(pixel(21.5, 177.44).rgb()) < 100, qPrintable(pixel(21.5, 177.44).name()));
    QCOMPARE(pixel(21.5, 400), white);

    // Crisp: every horizontal grid line is one device pixel of the grid's gray with white on
    // either side, at every ratio.
    const int column = int((plot.left() + plot.width() * 23.5 / 25) * ratio);
    int gridLines = 0;
    for (int y = int((plot.top() + 2) * ratio); y < int((plot.top() + plot.height() * 0.9) * ratio); ++y) {
        if (image.pixelColor(column, y) == colors::color(colors::ChartGray)) {
            ++gridLines;
            QCOMPARE(image.pixelColor(column, y - 1), white);
            QCOMPARE(image.pixelColor(column, y + 1), white);
        }
    }
    // $500, $1,000 and $1,500 (the $2,000 line is the plot's frame).
    QCOMPARE(gridLines, 3);
}

void PlanChartTest::legendShowsEachDebtsColour()
{
    PlanChart chart;
    setUp(chart, twoCardsPlan());
    const QImage image = chart.plot()->picture(1.0);
    const int legendBottom = chart.plot()->plotArea().top();
    QSet<QRgb> seen;
    for (int y = 0; y < legendBottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y) & 0xFFFFFF);
    QVERIFY(seen.contains(PlanBandColor(0).rgb() & 0xFFFFFF));
    QVERIFY(seen.contains(PlanBandColor(1).rgb() & 0xFFFFFF));
    QVERIFY(!seen.contains(PlanBandColor(2).rgb() & 0xFFFFFF));
}

void PlanChartTest::marksWhereTheirMonthsAre_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
}

void PlanChartTest::marksWhereTheirMonthsAre()
{
    // ChangedPlanResults.h over the baseline's 30 months: a change in months 2, 3 and 4 (a
    // triangle hanging from the plot's top), promotions ending in months 2 and 3 (a diamond under
    // the triangle); none in month 1 or after month 4.
    QFETCH(qreal, ratio);
    PlanChart chart;
    chart.setResults(sharedChangedPlanResults());
    chart.resize(640, 420);
    chart.layout()->activate();
    const QImage image = chart.plot()->picture(ratio);
    const QRectF plot = chart.plot()->plotArea();
    const auto pixel = [&](double month, double below) {
        return image.pixelColor((QPointF(plot.left() + plot.width() * month / 30, plot.top() + below) * ratio).toPoint());
    };
    const QColor change = PlanChangeMarkColor(), promo = PlanPromoEndMarkColor();
    for (int month : {2, 3, 4})
        QCOMPARE(pixel(month, 3), change);
    for (int month : {2, 3})
        QCOMPARE(pixel(month, 14), promo);
    QVERIFY(pixel(4, 14) != promo);
    for (double month : {1.0, 2.5, 6.0}) {
        QVERIFY(pixel(month, 3) != change);
        QVERIFY(pixel(month, 14) != promo);
    }
    // The legend names both kinds of mark, in their colours.
    QSet<QRgb> seen;
    for (int y = 0; y < int(plot.top() * ratio); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y) & 0xFFFFFF);
    QVERIFY(seen.contains(change.rgb() & 0xFFFFFF));
    QVERIFY(seen.contains(promo.rgb() & 0xFFFFFF));
    // A plan without marks has neither in its legend.
    setUp(chart, twoCardsPlan());
    const QImage plain = chart.plot()->picture(ratio);
    for (int y = 0; y < int(chart.plot()->plotArea().top() * ratio); ++y)
        for (int x = 0; x < plain.width(); ++x)
            QVERIFY((plain.pixel(x, y) & 0xFFFFFF) != (change.rgb() & 0xFFFFFF));
}

void PlanChartTest::yearsLabelledUnderTheTimeAxis_data()
{
    QTest::addColumn<int>("startYear");
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<QStringList>("labels");
    // The two-card chart spans 25 months (the baseline's): a label for each year.
    QTest::newRow("from March") << 2027 << 3 << QStringList{"Mar 2027", "2028", "2029"};
    // From December 2026, 2027 begins a month in: its year is shown there, not the start month.
    QTest::newRow("from December") << 2026 << 12 << QStringList{"2027", "2028", "2029"};
    QTest::newRow("from January") << 2027 << 1 << QStringList{"Jan 2027", "2028", "2029"};
}

void PlanChartTest::yearsLabelledUnderTheTimeAxis()
{
    QFETCH(int, startYear);
    QFETCH(int, startMonth);
    QFETCH(QStringList, labels);
    DebtPlan plan = twoCardsPlan();
    plan.Start = {startYear, startMonth};
    PlanChart chart;
    setUp(chart, plan);
    QStringList shown;
    const QRect plot = chart.plot()->plotArea();
    for (const PlanChartPlot::TimeLabel& label : chart.plot()->timeLabels()) {
        shown << label.text;
        // Under the plot, never left of it (where the balance figures are).
        QVERIFY(label.box.left() + 1 >= plot.left());
        QVERIFY(label.box.top() > plot.bottom());
    }
    QCOMPARE(shown, labels);
}

void PlanChartTest::focusIsVisible()
{
    PlanChart chart;
    setUp(chart, twoCardsPlan());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.plot()->clearFocus();
    QCOMPARE(darkPixelsInRow(chart.plot()->grab().toImage(), 0), 0);
    chart.setFocus();
    QVERIFY(darkPixelsInRow(chart.plot()->grab().toImage(), 0) > 100);
    chart.plot()->clearFocus();
    QCOMPARE(darkPixelsInRow(chart.plot()->grab().toImage(), 0), 0);
}

void PlanChartTest::plansThatNeverPayOffOrHaveNoDebts_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("lastMonth");
    QTest::addColumn<QString>("endReadout");
    QTest::newRow("never paid off")
        << 0 << 190
        << "October 2045 (month 190)\nOwed in all: $154,370.78 (without the plan: never paid off)\n"
           "Loan: $154,370.78; Visa: paid off";
    QTest::newRow("stopped after one month")
        << 1 << 1
        << "January 2030 (month 1)\nOwed in all: $10,833,332.00 (without the plan: $10,833,332.00)\n"
           "Huge: $10,833,332.00";
    QTest::newRow("no debts") << 2 << 0 << "No debts to chart yet.";
}

void PlanChartTest::plansThatNeverPayOffOrHaveNoDebts()
{
    QFETCH(int, which);
    QFETCH(int, lastMonth);
    QFETCH(QString, endReadout);
    PlanChart chart;
    if (which == 2)
        chart.setResults(nullptr);
    else
        setUp(chart, which == 0 ? neverPaysPlan() : hopelessPlan());
    chart.resize(640, 420);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.lastMonth(), lastMonth);
    chart.setFocus();
    QTest::keyClick(chart.plot(), Qt::Key_End);
    QCOMPARE(readoutLabel(chart), endReadout);
    QTest::mouseMove(chart.plot(), chart.plot()->plotArea().center());

    for (qreal ratio : {1.0, 2.0}) {
        const QImage image = chart.plot()->picture(ratio);
        QVERIFY(!image.isNull());
        // The band of the first debt in plan order shows just above the axis at the start.
        const QRect plot = chart.plot()->plotArea();
        const QColor bottomLeft = image.pixelColor((QPointF(plot.left() + 3, plot.bottom() - 3) * ratio).toPoint());
        QCOMPARE(bottomLeft, which == 2 ? QColor(Qt::white) : PlanBandColor(0));
    }
    // A chart squeezed to nothing still paints.
    chart.plot()->resize(1, 1);
    QVERIFY(!chart.plot()->picture(2.0).isNull());
    chart.plot()->resize(0, 0);
    QVERIFY(chart.plot()->picture(1.0).isNull());
}

void PlanChartTest::aNewPlanKeepsTheMonthWithinItsSpan()
{
    // An edit that shortens the plan keeps the month read out, moved into the new span, and
    // says the new figures.
    PlanChart chart;
    setUp(chart, twoCardsPlan());
    chart.setMonth(25);
    QSignalSpy said(&chart, &PlanChart::readoutChanged);
    chart.setResults(WorkOutResults(hopelessPlan()));
    QCOMPARE(chart.month(), 1);
    QCOMPARE(said.count(), 1);
    QVERIFY(readoutLabel(chart).startsWith(QStringLiteral("January 2030 (month 1)\n")));
}

void PlanChartTest::renderForALook()
{
    // Only when asked: QUENLOW_PLANCHART_PNG=<folder> writes the chart of a few plans as PNG.
    const QString folder = qEnvironmentVariable("QUENLOW_PLANCHART_PNG");
    if (folder.isEmpty())
        QSKIP("set QUENLOW_PLANCHART_PNG to a folder to get the pictures");
    DebtPlan many = twoCardsPlan();
    for (int i = 1; i <= 98; ++i)
        many.Debts.push_back({"Card number " + std::to_string(i), 1500 + i, 50'000 + 1'000 * i, 2'500 + 10 * i, 1'500, {}});
    const QList<QPair<QString, DebtPlan>> plans{{"two", twoCardsPlan()}, {"never", neverPaysPlan()},
                                                {"hopeless", hopelessPlan()}, {"hundred", many}, {"empty", DebtPlan{}}};
    for (const auto& [name, plan] : plans) {
        PlanChart chart;
        if (plan.Debts.empty())
            chart.setResults(nullptr);
        else
            setUp(chart, plan);
        chart.resize(700, 460);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.setMonth(chart.lastMonth() / 3);
        chart.grab().save(folder + QStringLiteral("/chart-%1.png").arg(name));
        chart.plot()->picture(2.0).save(folder + QStringLiteral("/chart-%1@2x.png").arg(name));
    }
    // The marks of changes and promotions, the pointer on a month that has both.
    PlanChart chart;
    chart.setResults(sharedChangedPlanResults());
    chart.resize(700, 460);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.setMonth(2);
    chart.grab().save(folder + QStringLiteral("/chart-changes.png"));
    chart.plot()->picture(2.0).save(folder + QStringLiteral("/chart-changes@2x.png"));
}

QTEST_MAIN(PlanChartTest)
#include "tst_planchart.moc"
