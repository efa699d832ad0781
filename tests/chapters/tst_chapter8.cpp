// Chapter 8 as the user meets it: the debt planner's month-by-month snowball rule against the
// lesson's printed chart figures, the nine pages and their pledge panels, the three charts' bars and readouts
// under the mouse (and the keyboard), the arrow shared by the charts, and the pie stages with
// their reset areas.

#include "engine/ExampleDebts.h"
#include "engine/Planner.h"
#include "lessons/Chapt08.h"
#include "lessons/Chapt08Pies.h"
#include "lessons/Chapt08Snowball.h"
#include "lessons/Chapters.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/LessonAccess.h"
#include "support/NamedControls.h"
#include "support/PaintCounter.h"
#include "support/PageChecks.h"
#include "toolkit/HoverBar.h"
#include "toolkit/HoverRegion.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/TableCell.h"

#include <QLabel>
#include <QTest>
#include <cmath>

using namespace quenlow;

namespace {

// The readout and arrow checks mask the alpha off with & 0xFFFFFF before comparing against these
// values.
constexpr QRgb Dark = 0x000040;
constexpr QRgb Teal = 0x008080;

// The bars as the lesson prints them.
struct LessonBar {
    // The object name of the HoverBar on the chart page.
    const char* name;
    int pledge;
    int row; // of the sorted card table: 1 = Card 5, 2 = Card 1, 3 = Card 4, 4 = Card 2, 5 = Card 3
    bool dark;
    // The bar's left edge and width in pixels. Its top comes from DarkTop or TealTop by row.
    int x;
    int width;
    // The readout's first-line count and amount, and the second line's single last payment, as
    // printed.
    const char* count;
    const char* regular;
    const char* last;
};

// Row 1 has only a dark bar; rows 2 to 5 have a teal bar from x = 64 and then a dark bar starting
// where the teal one ends. For example, Panel28 spans 64 + 156 = 220, which is Panel30's x.
constexpr LessonBar LessonBars[] = {
    { "Panel26", 25, 1, true, 64, 156, "20", "$44", "$41" },
    { "Panel28", 25, 2, false, 64, 156, "20", "$32", "$35" },
    { "Panel30", 25, 2, true, 220, 164, "21", "$76", "$56" },
    { "Panel29", 25, 3, false, 64, 320, "42", "$17", "$37" },
    { "Panel32", 25, 3, true, 384, 60, "7", "$93", "$1" },
    { "Panel31", 25, 4, false, 64, 380, "50", "$53", "$145" },
    { "Panel34", 25, 4, true, 444, 22, "2", "$146", "$88" },
    { "Panel33", 25, 5, false, 64, 402, "53", "$37", "$95" },
    { "Panel35", 25, 5, true, 466, 23, "2", "$183", "$73" },
    { "Panel56", 50, 1, true, 64, 97, "12", "$69", "$31" },
    { "Panel57", 50, 2, false, 64, 97, "12", "$32", "$70" },
    { "Panel59", 50, 2, true, 161, 127, "16", "$101", "$2" },
    { "Panel58", 50, 3, false, 64, 224, "29", "$17", "$116" },
    { "Panel61", 50, 3, true, 288, 44, "5", "$118", "$52" },
    { "Panel60", 50, 4, false, 64, 268, "35", "$53", "$119" },
    { "Panel63", 50, 4, true, 332, 52, "6", "$171", "$40" },
    { "Panel62", 50, 5, false, 64, 320, "42", "$37", "$168" },
    { "Panel64", 50, 5, true, 384, 30, "3", "$208", "$79" },
    { "Panel85", 100, 1, true, 64, 52, "6", "$119", "$106" },
    { "Panel86", 100, 2, false, 64, 52, "6", "$32", "$45" },
    { "Panel88", 100, 2, true, 116, 82, "10", "$151", "$121" },
    { "Panel87", 100, 3, false, 64, 134, "17", "$17", "$47" },
    { "Panel90", 100, 3, true, 198, 38, "4", "$168", "$97" },
    { "Panel89", 100, 4, false, 64, 172, "22", "$53", "$124" },
    { "Panel92", 100, 4, true, 236, 52, "6", "$221", "$200" },
    { "Panel91", 100, 5, false, 64, 224, "29", "$37", "$58" },
    { "Panel93", 100, 5, true, 288, 37, "4", "$258", "$139" },
};

constexpr int DarkTop[] = { 69, 84, 101, 118, 135 };
// Row 1 has no teal bar, so its zero entry is never used.
constexpr int TealTop[] = { 0, 88, 105, 122, 139 };
constexpr int ArrowTop[] = { 25, 39, 53, 67, 81 };

// A pledge of 25 maps to page 7 and 50 to page 8; any other value maps to page 9.
int pageOf(int pledge)
{
    return pledge == 25 ? 7 : pledge == 50 ? 8 : 9;
}
int readoutOf(int pledge)
{
    return pledge == 25 ? 1 : pledge == 50 ? 2 : 3;
}
QString readoutName(const char* prefix, int readout, int row)
{
    // Readout r uses panels numbered 2r − 1 and 2r. Readout 1 uses 01 and 02, and readout 3 uses
    // 05 and 06, which are the Num05 and Pmt06 read in the keyboard test.
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(readout * 2 - 2 + row, 2, 10, QLatin1Char('0'));
}
QString dollars(double amount)
{
    // std::lround rounds halves away from zero, so 87.45 becomes "$87" and 95.55 becomes "$96".
    return QStringLiteral("$%1").arg(std::lround(amount));
}

// A Chapter 8 window on the screen, with its readouts, arrow and pie stages read as shown.
class Chapter : public test::ChapterFixture {
public:
    Chapter() : ChapterFixture(8) { }

    // Assumes the fixture's window is a SnowballChapter, which it is for chapter 8.
    SnowballChapter* chapter() const { return static_cast<SnowballChapter*>(window.get()); }
    QString text(const QString& name) const { return find<Panel>(name)->caption(); }
    bool readoutShown(int readout) const
    {
        // Uses isHidden rather than isVisible, so a readout on a page that is off view still
        // counts as shown.
        for (const char* prefix : { "Num", "Title", "Pmt" })
            for (int row = 1; row <= 2; ++row)
                if (find<Panel>(readoutName(prefix, readout, row))->isHidden())
                    return false;
        return true;
    }
    QRgb readoutColour(int readout) const { return find<Panel>(readoutName("Num", readout, 1))->color().rgb() & 0xFFFFFF; }
    // 0 when the arrow is hidden, else the row it points at.
    int arrowRow() const
    {
        auto* arrow = find<QWidget>("Arrow1");
        if (arrow->isHidden())
            return 0;
        for (int row = 1; row <= 5; ++row)
            if (arrow->y() == ArrowTop[row - 1])
                return row;
        // -1 means the arrow is visible but not at any row's top.
        return -1;
    }
    PieStages* pies() const { return chapter()->pies(); }
    // Reads the active page caption of the stage notebook, from "page00" before any pie to
    // "page05".
    QString stageText() const { return window->notebook("Notebook3")->activePageCaption(); }
    QStringList highlighted() const
    {
        QStringList shown;
        for (int stage = 1; stage <= 5; ++stage) {
            const bool frame = !pies()->frame(stage)->isHidden();
            const bool shadow = !pies()->shadow(stage)->isHidden();
            if (frame || shadow)
                shown << QStringLiteral("%1%2%3").arg(stage).arg(frame ? "f" : "").arg(shadow ? "s" : "");
        }
        return shown;
    }
};

// A bar's readout as the snowball rule gives it: months at the regular amount, that amount,
// and the bar's last month's amount, to whole dollars.
struct RuleReadout {
    int count;
    QString regular;
    QString last;
};

// For rows after the first, teal counts the leading months paid within half a cent of the first
// payment; index teal is then the change-over month. A teal bar reports those months, pay[0], and
// the change-over amount. A dark bar starts after the change-over and reports every month but its
// last; for example, 51 payments with teal = 42 give start 43 and 51 − 43 − 1 = 7.
RuleReadout ruleReadout(const SnowballCardRun& card, int row, bool dark)
{
    const auto& pay = card.payments;
    std::size_t teal = 0; // months at the card's own payment, before the change-over month
    if (row > 1)
        while (teal < pay.size() && std::abs(pay[teal] - pay[0]) < 0.005)
            ++teal;
    if (!dark)
        return { int(teal), dollars(pay[0]), dollars(pay[teal]) };
    const std::size_t start = row > 1 ? teal + 1 : 0;
    return { int(pay.size() - start - 1), dollars(pay[start]), dollars(pay.back()) };
}

} // namespace

class Chapter8Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void snowballRuleGivesTheTotals_data();
    void snowballRuleGivesTheTotals();
    void snowballRuleGivesTheReadouts_data();
    void snowballRuleGivesTheReadouts();
    void pageSteps_data();
    void pageSteps();
    void stepsPastTheEndsChangeNothing();
    void barsAndReadouts_data();
    void barsAndReadouts();
    void backgroundClearsReadoutAndArrow();
    void repeatedMovesChangeNothing();
    void barToBar_data();
    void barToBar();
    void whatElseTheMouseMovesOver_data();
    void whatElseTheMouseMovesOver();
    void arrowSurvivesEnter();
    void keyboardReachesBarsAndPies();
    void piesNeedStageOneFirst();
    void resetAreas_data();
    void resetAreas();
    void buttonsResetThePiesOffPage();
    void repeatedPieMovesRepaintNothing();
    void pagesFitAndNothingOverlaps_data();
    void pagesFitAndNothingOverlaps();

private:
    // Unlike a per-test guard, this single guard lives as long as the test object, so it covers
    // every test function.
    FakePlatformGuard guard_;
};

void Chapter8Test::snowballRuleGivesTheTotals_data()
{
    QTest::addColumn<int>("pledge");
    QTest::addColumn<int>("interest");
    QTest::addColumn<int>("lastMonth");
    QTest::newRow("$25") << 25 << 3294 << 57;
    QTest::newRow("$50") << 50 << 2620 << 47;
    QTest::newRow("$100") << 100 << 1884 << 35;
}

void Chapter8Test::snowballRuleGivesTheTotals()
{
    QFETCH(int, pledge);
    QFETCH(int, interest);
    QFETCH(int, lastMonth);
    // The planner's own run of the five cards, highest APR first.
    const DebtPlan plan { ExampleCardDebts(), PlanStrategy::HighestApr, pledge * 100, false, {} };
    const PlanOutcome run = RunPlan(plan);
    QVERIFY(run.PaysOff);
    QCOMPARE(std::lround(run.TotalInterestCents / 100.0), long(interest));
    QCOMPARE(run.Months, lastMonth);
    QCOMPARE(run.Debts.back().PayoffMonth, lastMonth);
    // The order of the sorted table: Card 5, then Card 1 before Card 4 at the same APR.
    const std::array<std::size_t, 5> order { 4, 0, 3, 1, 2 };
    for (std::size_t i = 0; i < order.size(); ++i)
        QCOMPARE(run.Order[i], order[i]);
    // Every month the cards together get the whole budget, until the last month.
    const qint64 budget = 15800 + pledge * 100;
    for (int month = 1; month < lastMonth; ++month) {
        qint64 paid = 0;
        for (std::size_t place = 0; place < run.Debts.size(); ++place)
            paid += run.Cell(month, place).PaymentCents;
        QVERIFY2(paid == budget, qPrintable(QStringLiteral("month %1 paid %2").arg(month).arg(paid)));
    }
    // The chapter's card-by-card view is the same run.
    const SnowballRun lesson = runSnowball(pledge);
    QCOMPARE(lesson.lastMonth, lastMonth);
    // One payment entry per month, so the last card's list length is the payoff month.
    QCOMPARE(int(lesson.cards.back().payments.size()), lastMonth);
    QCOMPARE(lesson.cards[0].card, 5);
}

void Chapter8Test::snowballRuleGivesTheReadouts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(LessonBars)); ++i)
        QTest::newRow(LessonBars[i].name) << i;
}

void Chapter8Test::snowballRuleGivesTheReadouts()
{
    QFETCH(int, index);
    const LessonBar& bar = LessonBars[index];
    const SnowballRun run = runSnowball(bar.pledge);
    const RuleReadout rule = ruleReadout(run.cards[std::size_t(bar.row - 1)], bar.row, bar.dark);
    // The count is compared as text, so it must match the printed value digit for digit.
    QCOMPARE(QString::number(rule.count), QString::fromLatin1(bar.count));
    QCOMPARE(rule.regular, QString::fromLatin1(bar.regular));
    // The lesson prints the $25 chart's change-over from Card 2 to Card 3 as $88 and $95; the
    // rule gives $87.45 and $95.55.
    const QString name = QString::fromLatin1(bar.name);
    if (name == "Panel34")
        QCOMPARE(rule.last, QStringLiteral("$87"));
    else if (name == "Panel33")
        QCOMPARE(rule.last, QStringLiteral("$96"));
    else
        QCOMPARE(rule.last, QString::fromLatin1(bar.last));
}

void Chapter8Test::pageSteps_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("front"); // the pledge panel in front, on pages 7 to 9
    QTest::newRow("1") << 1 << "Overview" << "";
    QTest::newRow("3") << 3 << "PieCharts" << "";
    QTest::newRow("6") << 6 << "CombiningTheTwo" << "";
    QTest::newRow("7") << 7 << "page01" << "Pledge25Panel";
    QTest::newRow("8") << 8 << "page01" << "Pledge50Panel";
    QTest::newRow("9") << 9 << "page01" << "Pledge100Panel";
}

void Chapter8Test::pageSteps()
{
    QFETCH(int, page);
    QFETCH(QString, outer);
    QFETCH(QString, front);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QCOMPARE(chapter.find<Panel>("TotalPages")->caption(), QStringLiteral("9"));
    QVERIFY(chapter.goTo(page));
    QCOMPARE(chapter.find<Panel>("PageNumberPanel")->caption(), QString::number(page));
    QCOMPARE(chapter.window->notebook("Notebook1")->activePageCaption(), outer);
    if (page == 3)
        QCOMPARE(chapter.stageText(), QStringLiteral("page00"));
    if (front.isEmpty())
        return;
    // The pledge notebook's pages 0 to 2 belong to chapter pages 7 to 9.
    QCOMPARE(chapter.window->notebook("Notebook2")->pageIndex(), page - 7);
    // Hit-tests the centre of Pledge25Panel inside its parent and walks up to the nearest widget
    // named Pledge…. This reports which of the stacked panels is on top at that point.
    const auto inFront = [&] {
        auto* panel = chapter.find<Panel>("Pledge25Panel");
        QWidget* hit = panel->parentWidget()->childAt(panel->geometry().center());
        while (hit && !hit->objectName().startsWith("Pledge"))
            hit = hit->parentWidget();
        return hit ? hit->objectName() : QString();
    };
    QCOMPARE(inFront(), front);
    if (page == 9) {
        // Stepping back two pages to 7 must bring the $25 panel to the front again.
        chapter.click("BtnBack", 2);
        QCOMPARE(inFront(), QStringLiteral("Pledge25Panel"));
    }
}

void Chapter8Test::stepsPastTheEndsChangeNothing()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    // Going before the first page or after the last leaves both the page and the pledge notebook
    // where they were.
    chapter.chapter()->previousPage();
    QCOMPARE(chapter.window->pageShown(), 1);
    QVERIFY(chapter.goTo(9));
    chapter.chapter()->nextPage();
    QCOMPARE(chapter.window->pageShown(), 9);
    QCOMPARE(chapter.window->notebook("Notebook2")->pageIndex(), 2);
}

void Chapter8Test::barsAndReadouts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(LessonBars)); ++i)
        QTest::newRow(LessonBars[i].name) << i;
}

void Chapter8Test::barsAndReadouts()
{
    QFETCH(int, index);
    const LessonBar& bar = LessonBars[index];
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    const int readout = readoutOf(bar.pledge);
    // Before any move, the readout is hidden and the arrow is away (row 0).
    QVERIFY(!chapter.readoutShown(readout));
    QCOMPARE(chapter.arrowRow(), 0);
    QVERIFY(chapter.goTo(pageOf(bar.pledge)));
    auto* widget = chapter.find<HoverBar>(bar.name);
    // Dark bars are 11 pixels tall and teal bars 7.
    const QRect expected(bar.x, bar.dark ? DarkTop[bar.row - 1] : TealTop[bar.row - 1], bar.width, bar.dark ? 11 : 7);
    QCOMPARE(widget->geometry(), expected);
    QCOMPARE(widget->color().rgb() & 0xFFFFFF, bar.dark ? Dark : Teal);

    chapter.moveOver(widget);
    QVERIFY(chapter.readoutShown(readout));
    QCOMPARE(chapter.readoutColour(readout), bar.dark ? Dark : Teal);
    QCOMPARE(chapter.text(readoutName("Num", readout, 1)), QString::fromLatin1(bar.count));
    QCOMPARE(chapter.text(readoutName("Title", readout, 1)), QStringLiteral("Payments of"));
    QCOMPARE(chapter.text(readoutName("Pmt", readout, 1)), QString::fromLatin1(bar.regular));
    QCOMPARE(chapter.text(readoutName("Num", readout, 2)), QStringLiteral("1"));
    // The second line's caption has two blanks between its words, as printed.
    QCOMPARE(chapter.text(readoutName("Title", readout, 2)), QStringLiteral("Payment  of"));
    QCOMPARE(chapter.text(readoutName("Pmt", readout, 2)), QString::fromLatin1(bar.last));
    QCOMPARE(chapter.find<Panel>(readoutName("Pmt", readout, 2))->color().rgb() & 0xFFFFFF, bar.dark ? Dark : Teal);
    QCOMPARE(chapter.arrowRow(), bar.row);
}

void Chapter8Test::backgroundClearsReadoutAndArrow()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(7));
    chapter.moveOver(chapter.find<HoverBar>("Panel30"));
    QVERIFY(chapter.readoutShown(1));
    QCOMPARE(chapter.arrowRow(), 2);
    // A bare point on the chart background hides the readout and the arrow.
    chapter.moveOver(chapter.find<Panel>("Panel1"), QPoint(300, 60));
    QVERIFY(chapter.find<Panel>("Num01")->isHidden());
    QVERIFY(chapter.find<Panel>("Pmt02")->isHidden());
    QCOMPARE(chapter.arrowRow(), 0);
}

void Chapter8Test::repeatedMovesChangeNothing()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(7));
    auto* bar = chapter.find<HoverBar>("Panel31");
    chapter.moveOver(bar, QPoint(10, 3));
    QCOMPARE(chapter.text("Num01"), QStringLiteral("50"));
    // Waits until the readout is painted and drains pending events, so the counter sees only
    // paints caused by the later moves.
    QTRY_VERIFY(chapter.find<Panel>("Num01")->isVisible());
    QCoreApplication::processEvents();
    test::PaintCounter watch { chapter.find<Panel>("Num01"), chapter.find<Panel>("Pmt02"), chapter.find<QWidget>("Arrow1") };
    for (int x = 20; x < 300; x += 40)
        chapter.moveOver(bar, QPoint(x, 3));
    // Zero paints means moving within the same bar does not redraw the readout or the arrow.
    QCOMPARE(watch.total(), 0);
    QCOMPARE(chapter.text("Num01"), QStringLiteral("50"));
}

void Chapter8Test::barToBar_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("arrow");
    // The rows encode a rule: moving onto a bar of the other colour replaces the readout and
    // arrow, while moving onto a bar of the same colour on another row keeps the first bar's
    // readout and arrow.
    QTest::newRow("teal onto dark replaces") << "Panel28" << "Panel30" << "21" << "$56" << 2;
    QTest::newRow("dark onto teal replaces") << "Panel26" << "Panel28" << "20" << "$35" << 2;
    QTest::newRow("teal onto teal keeps the first") << "Panel29" << "Panel31" << "42" << "$37" << 3;
    QTest::newRow("dark onto dark keeps the first") << "Panel30" << "Panel32" << "21" << "$56" << 2;
}

void Chapter8Test::barToBar()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(QString, count);
    QFETCH(QString, last);
    QFETCH(int, arrow);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(7));
    chapter.moveOver(chapter.find<HoverBar>(first));
    chapter.moveOver(chapter.find<HoverBar>(then));
    QVERIFY(chapter.readoutShown(1));
    QCOMPARE(chapter.text("Num01"), count);
    QCOMPARE(chapter.text("Pmt02"), last);
    QCOMPARE(chapter.arrowRow(), arrow);
}

void Chapter8Test::whatElseTheMouseMovesOver_data()
{
    // Each point is on the $25 chart but not on a bar, and none of them may clear the readout left
    // by Panel29.
    QTest::addColumn<QPoint>("at"); // on the $25 chart
    QTest::newRow("row label Card 4") << QPoint(30, 106);
    QTest::newRow("month label 30") << QPoint(64 + 224, 166);
    QTest::newRow("axis title") << QPoint(280, 180);
    QTest::newRow("readout caption") << QPoint(280, 16);
    QTest::newRow("readout amount") << QPoint(350, 36);
    QTest::newRow("chart title") << QPoint(40, 12);
    QTest::newRow("legend swatch") << QPoint(404, 14);
}

void Chapter8Test::whatElseTheMouseMovesOver()
{
    QFETCH(QPoint, at);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(7));
    chapter.moveOver(chapter.find<HoverBar>("Panel29"));
    chapter.moveOver(chapter.find<Panel>("Panel1"), at);
    QVERIFY(chapter.readoutShown(1));
    QCOMPARE(chapter.text("Num01"), QStringLiteral("42"));
    QCOMPARE(chapter.arrowRow(), 3);
}

void Chapter8Test::arrowSurvivesEnter()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(7));
    chapter.moveOver(chapter.find<HoverBar>("Panel32"));
    QCOMPARE(chapter.arrowRow(), 3);
    // Return steps from page 7 to 8. The arrow, shared by the charts, stays at row 3, while the
    // $50 readout starts hidden.
    QTest::keyClick(chapter.window.get(), Qt::Key_Return);
    QCOMPARE(chapter.window->pageShown(), 8);
    QVERIFY(!chapter.readoutShown(2));
    QCOMPARE(chapter.arrowRow(), 3);
    QVERIFY(chapter.find<QWidget>("Arrow1")->isVisible());
    // The $25 chart's readout keeps its state off view.
    QVERIFY(chapter.readoutShown(1));
}

void Chapter8Test::keyboardReachesBarsAndPies()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(9));
    auto* bar = chapter.find<HoverBar>("Panel92");
    // Tab focus on a bar acts like the mouse: Panel92 is row 4's dark bar at $100, and focusing it
    // fills readout 3 with 6 and $200.
    QCOMPARE(bar->focusPolicy(), Qt::TabFocus);
    bar->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(chapter.readoutShown(3));
    QCOMPARE(chapter.text("Num05"), QStringLiteral("6"));
    QCOMPARE(chapter.text("Pmt06"), QStringLiteral("$200"));
    QCOMPARE(chapter.arrowRow(), 4);

    // Six Back clicks go from page 9 to page 3, where focusing pie 1 and then pie 4 advances the
    // stages.
    chapter.click("BtnBack", 6);
    QCOMPARE(chapter.window->pageShown(), 3);
    auto* pie = test::LessonAccess::pieImage(*chapter.pies(), 1);
    QCOMPARE(pie->focusPolicy(), Qt::TabFocus);
    pie->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(chapter.stageText(), QStringLiteral("page01"));
    test::LessonAccess::pieImage(*chapter.pies(), 4)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(chapter.stageText(), QStringLiteral("page04"));
    QCOMPARE(chapter.highlighted(), QStringList { "4fs" });
}

void Chapter8Test::piesNeedStageOneFirst()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(3));
    // Until stage 1 has been reached, hovering another pie does nothing and PieStarted stays
    // false.
    chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 3));
    QCOMPARE(chapter.stageText(), QStringLiteral("page00"));
    QVERIFY(chapter.highlighted().isEmpty());
    QVERIFY(!chapter.pies()->PieStarted);

    chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 1));
    QCOMPARE(chapter.stageText(), QStringLiteral("page01"));
    QCOMPARE(chapter.highlighted(), QStringList { "1fs" });
    chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 3));
    QCOMPARE(chapter.stageText(), QStringLiteral("page03"));
    QCOMPARE(chapter.highlighted(), QStringList { "3fs" });
    // The gap between two pies keeps the state; a later stage may go back to an earlier one.
    chapter.moveOver(chapter.window->notebook("Notebook1")->currentWidget(), QPoint(150, 260));
    QCOMPARE(chapter.stageText(), QStringLiteral("page03"));
    chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 2));
    QCOMPARE(chapter.stageText(), QStringLiteral("page02"));
    QCOMPARE(chapter.highlighted(), QStringList { "2fs" });
}

void Chapter8Test::resetAreas_data()
{
    // "page" means the point is in the coordinates of the outer notebook's current page.
    QTest::addColumn<QString>("over");  // a pie panel, or "page"
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("resets");
    QTest::newRow("Stage 5 caption") << "Pie5Panel" << QPoint(64, 78) << true;
    QTest::newRow("below Stage 5") << "page" << QPoint(500, 318) << true;
    QTest::newRow("Stage 2 caption") << "Pie2Panel" << QPoint(64, 78) << false;
    QTest::newRow("Stage 4 margin") << "Pie4Panel" << QPoint(1, 30) << false;
    QTest::newRow("strip between text and pies") << "page" << QPoint(300, 214) << true;
    QTest::newRow("margin right of the text") << "page" << QPoint(570, 100) << true;
    QTest::newRow("stage text") << "page" << QPoint(300, 100) << false;
    QTest::newRow("hint") << "page" << QPoint(78, 60) << true;
    QTest::newRow("down arrow") << "page" << QPoint(78, 100) << true;
    QTest::newRow("heading left end") << "page" << QPoint(40, 16) << true;
    QTest::newRow("heading right part") << "page" << QPoint(200, 16) << false;
    QTest::newRow("below Stage 2") << "page" << QPoint(78, 318) << false;
}

void Chapter8Test::resetAreas()
{
    QFETCH(QString, over);
    QFETCH(QPoint, at);
    QFETCH(bool, resets);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(3));
    // Each row starts from stage 5, reached through stage 1. A resetting point returns to page00
    // with nothing highlighted and PieStarted false; any other point keeps "5fs".
    chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 1));
    chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 5));
    QCOMPARE(chapter.stageText(), QStringLiteral("page05"));
    QWidget* target = over == "page" ? chapter.window->notebook("Notebook1")->currentWidget()
                                     : chapter.find<QWidget>(over);
    chapter.moveOver(target, at);
    QCOMPARE(chapter.stageText(), resets ? QStringLiteral("page00") : QStringLiteral("page05"));
    QCOMPARE(chapter.highlighted(), resets ? QStringList() : QStringList { "5fs" });
    QCOMPARE(chapter.pies()->PieStarted, !resets);
}

void Chapter8Test::buttonsResetThePiesOffPage()
{
    for (const char* name : { "BtnQuit", "BtnContents", "BtnBack", "BtnNext", "BtnPrevChapt" }) {
        // A fresh chapter per button makes each one start from stage 2. The stage text stays
        // page02 while the pies are off view, until the pointer reaches the button.
        Chapter chapter;
        QVERIFY(chapter.exposedWithPointerAway());
        QVERIFY(chapter.goTo(3));
        chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 1));
        chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 2));
        QTest::keyClick(chapter.window.get(), Qt::Key_Return); // to page 4, the pies off view
        QCOMPARE(chapter.window->pageShown(), 4);
        QCOMPARE(chapter.stageText(), QStringLiteral("page02"));
        chapter.moveOver(chapter.find<QWidget>(name));
        QVERIFY2(!chapter.pies()->PieStarted, name);
        QCOMPARE(chapter.stageText(), QStringLiteral("page00"));
        QVERIFY(chapter.highlighted().isEmpty());
    }
    // The Next Chapter button shows on the last page only.
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(3));
    chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 1));
    // One Return and five more take page 3 to page 9, where BtnNextChapt is shown.
    QTest::keyClick(chapter.window.get(), Qt::Key_Return);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(chapter.window.get(), Qt::Key_Return);
    QCOMPARE(chapter.window->pageShown(), 9);
    chapter.moveOver(chapter.find<QWidget>("BtnNextChapt"));
    QVERIFY(!chapter.pies()->PieStarted);
}

void Chapter8Test::repeatedPieMovesRepaintNothing()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(3));
    auto* pie = test::LessonAccess::pieImage(*chapter.pies(), 3);
    chapter.moveOver(test::LessonAccess::pieImage(*chapter.pies(), 1));
    chapter.moveOver(pie, QPoint(10, 10));
    PageBook* texts = chapter.window->notebook("Notebook3");
    // Paint what the first move changed before counting.
    chapter.window->repaint();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    test::PaintCounter watch { chapter.pies()->frame(3), chapter.pies()->shadow(3), texts->currentWidget(),
        chapter.pies()->frame(1) };
    for (int x = 20; x < 110; x += 15)
        chapter.moveOver(pie, QPoint(x, 30));
    // Moving within pie 3 must repaint none of its frame or shadow, the stage text, or stage 1's
    // frame.
    QCOMPARE(watch.total(), 0);
    QCOMPARE(chapter.highlighted(), QStringList { "3fs" });
}

void Chapter8Test::pagesFitAndNothingOverlaps_data()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 9; ++page)
        QTest::addRow("page %d", page) << page;
}

void Chapter8Test::pagesFitAndNothingOverlaps()
{
    QFETCH(int, page);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(page));
    QStringList problems = test::layoutProblems(chapter.window->notebook("Notebook1")->currentWidget());
    if (page == 3)
        for (int stage = 0; stage < 6; ++stage) {
            chapter.window->notebook("Notebook3")->setPageIndex(stage);
            problems += test::layoutProblems(chapter.window->notebook("Notebook3")->currentWidget());
        }
    // Pages 7 to 9 also check the pledge notebook's current panel. All problems are collected
    // before one check, so a failure lists them joined by "; ".
    if (page >= 7)
        problems += test::layoutProblems(chapter.window->notebook("Notebook2")->currentWidget());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

QTEST_MAIN(Chapter8Test)
#include "tst_chapter8.moc"
