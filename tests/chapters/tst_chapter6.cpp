// Chapter 6 as the user meets it: the page steps over three page books with their graph titles
// and bar sets, the two graphs' bars at their places and heights, the value shown when the
// mouse (or the keyboard focus) reaches a bar and cleared on the graph's background, the
// titles centred, the card tables, and the twenty figures worked out by the payoff engine.

#include "lessons/Chapt06.h"
#include "lessons/Chapt06Figures.h"
#include "lessons/Chapters.h"
#include "lessons/kit/ChapterWindow.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"
#include "support/PaintCounter.h"
#include "support/PageChecks.h"
#include "toolkit/HoverBar.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"
#include "toolkit/TableCell.h"

#include <QLabel>
#include <QTest>

using namespace quenlow;

namespace {

// Teal fills the interest-by-minimum bars, Aqua the months-by-minimum bars, and PaleYellow both
// constant sets. Yellow is the readout's text colour before any bar has been reached.
constexpr QRgb Teal = 0x008080;
constexpr QRgb Aqua = 0x00FFFF;
constexpr QRgb PaleYellow = 0xFFFF80;
constexpr QRgb Yellow = 0xFFFF00;
// Every bar's bottom edge sits at BaseY inside its panel, so a bar of height h has its top at
// BaseY − h; Card1, at height 197, has its top at 25. PanelWidth is used to centre the titles.
constexpr int BaseY = 222;
constexpr int PanelWidth = 281;

const QString Minimum = QStringLiteral("Minimum Payment Method");
const QString Constant = QStringLiteral("Constant Payment Method");
const QString Both = QStringLiteral("Minimum Pmt VS Constant Pmt");

// The bars in the lesson's words: name, page it is first shown on, left edge, height, colour,
// the text it shows and its card.
struct LessonBar {
    const char* name;
    int page;
    int x;
    int height;
    QRgb color;
    const char* text;
    int card;
};

// Four sets of five bars. x steps by 45 per card, and each Loan bar stands 10 to the right of the
// Card bar for the same card (59 and 69). Names containing a 0 belong to the months graph.
constexpr LessonBar LessonBars[] = {
    { "Card1", 3, 59, 197, Teal, "$3,936.39", 1 },
    { "Card2", 3, 104, 124, Teal, "$2,487.89", 2 },
    { "Card3", 3, 149, 72, Teal, "$1,444.01", 3 },
    { "Card4", 3, 194, 60, Teal, "$1,192.51", 4 },
    { "Card5", 3, 239, 42, Teal, "$836.20", 5 },
    { "Loan1", 4, 69, 78, PaleYellow, "$1,564.17", 1 },
    { "Loan2", 4, 114, 55, PaleYellow, "$1,100.63", 2 },
    { "Loan3", 4, 159, 37, PaleYellow, "$744.09", 3 },
    { "Loan4", 4, 204, 44, PaleYellow, "$883.71", 4 },
    { "Loan5", 4, 249, 29, PaleYellow, "$572.26", 5 },
    { "Card01", 6, 59, 185, Aqua, "277 Months", 1 },
    { "Card02", 6, 104, 122, Aqua, "183 Months", 2 },
    { "Card03", 6, 149, 106, Aqua, "159 Months", 3 },
    { "Card04", 6, 194, 89, Aqua, "133 Months", 4 },
    { "Card05", 6, 239, 69, Aqua, "103 Months", 5 },
    { "Loan01", 7, 69, 65, PaleYellow, "98 Months", 1 },
    { "Loan02", 7, 114, 41, PaleYellow, "61 Months", 2 },
    { "Loan03", 7, 159, 46, PaleYellow, "69 Months", 3 },
    { "Loan04", 7, 204, 67, PaleYellow, "101 Months", 4 },
    { "Loan05", 7, 249, 47, PaleYellow, "71 Months", 5 },
};

// This works only because the interest bars are named Card1–Card5 and Loan1–Loan5, none of which
// contains a zero.
bool isTimeBar(const QString& name)
{
    return name.contains(QLatin1Char('0')); // "Card01", "Loan05"
}

// A Chapter 6 window on the screen, with the pointer to move over its graphs.
class Chapter : public test::ChapterFixture {
public:
    Chapter() : ChapterFixture(6) { }

    // "N" for Next Page, anything else for Page Back, one click each.
    void walk(const QString& steps) const
    {
        for (QChar step : steps)
            click(step == 'N' ? QStringLiteral("BtnNext") : QStringLiteral("BtnBack"));
    }
    // Each of these three helpers returns the months graph's widget when time is true and the
    // interest graph's widget otherwise.
    QLabel* valueOf(bool time) const { return find<QLabel>(time ? "LabelTime" : "LabelValue"); }
    QWidget* arrowOf(bool time) const { return find<QWidget>(time ? "Arrow01" : "Arrow1"); }
    Panel* panelOf(bool time) const { return find<Panel>(time ? "PanelGraph01" : "PanelGraph"); }
};

// Only the first bar of each set is checked. isVisibleTo(parent) ignores whether the panel's page
// is current, so a set counts as shown even on pages where its graph is off screen. The result
// keeps the fixed order Card1, Loan1, Card01, Loan01, matching the data rows.
QStringList shownSets(const Chapter& chapter)
{
    QStringList shown;
    for (const char* lead : { "Card1", "Loan1", "Card01", "Loan01" }) {
        auto* bar = chapter.find<HoverBar>(lead);
        if (bar->isVisibleTo(bar->parentWidget()))
            shown << QString::fromLatin1(lead);
    }
    return shown;
}

} // namespace

class Chapter6Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageSteps_data();
    void pageSteps();
    void stepsPastTheEndsChangeNothing();
    void barsStandOnTheBaseLine_data();
    void barsStandOnTheBaseLine();
    void hoverShowsTheBarsValue_data();
    void hoverShowsTheBarsValue();
    void backgroundClearsOnceAndThenRepaintsNothing();
    void barToBarReplacesWithoutClearing();
    void hiddenBarsBelongToTheBackground();
    void whatElseTheMouseMovesOver_data();
    void whatElseTheMouseMovesOver();
    void readoutSurvivesPageSteps();
    void titlesAreCentred_data();
    void titlesAreCentred();
    void engineGivesTheLessonsFigures();
    void pagesPrintTheEnginesTotals_data();
    void pagesPrintTheEnginesTotals();
    void cardTables_data();
    void cardTables();
    void keyboardReachesTheBars();
    void graphsDescribeTheirValues();

private:
    FakePlatformGuard guard_;
};

void Chapter6Test::pageSteps_data()
{
    QTest::addColumn<QString>("steps"); // N for Next Page, B for Page Back
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("outer");
    // The inner value is "book:page", split at the colon. Empty means no nested book is checked.
    QTest::addColumn<QString>("inner"); // the nested book's page, if the page has one
    QTest::addColumn<QString>("title1");
    QTest::addColumn<QString>("title01");
    QTest::addColumn<QStringList>("sets"); // first bars of the shown sets

    // Both graphs open with their minimum sets, and the table expects this even on pages 1 and 2
    // where neither graph is shown.
    const QStringList cards { "Card1", "Card01" };
    QTest::newRow("1 on opening") << "" << 1 << "Overview" << "" << Minimum << Minimum << cards;
    QTest::newRow("2, the cards") << "N" << 2 << "page00" << "" << Minimum << Minimum << cards;
    QTest::newRow("3, interest by minimum payments") << "NN" << 3 << "Page01" << "Notebook2:page00" << Minimum << Minimum
                                                     << cards;
    QTest::newRow("4, interest by constant payments")
        << "NNN" << 4 << "Page01" << "Notebook2:page01" << Constant << Minimum << QStringList { "Loan1", "Card01" };
    QTest::newRow("5, interest compared") << "NNNN" << 5 << "Page01" << "Notebook2:page02" << Both << Minimum
                                          << QStringList { "Card1", "Loan1", "Card01" };
    QTest::newRow("6, months by minimum payments") << "NNNNN" << 6 << "page02" << "Notebook3:page00" << Both << Minimum
                                                   << QStringList { "Card1", "Loan1", "Card01" };
    QTest::newRow("7, months by constant payments") << "NNNNNN" << 7 << "page02" << "Notebook3:page01" << Both
                                                    << Constant << QStringList { "Card1", "Loan1", "Loan01" };
    QTest::newRow("8, months compared") << "NNNNNNN" << 8 << "page02" << "Notebook3:page02" << Both << Both
                                        << QStringList { "Card1", "Loan1", "Card01", "Loan01" };
    // After a visit to page 6, returning to page 5 must still show both interest sets and the
    // comparison title.
    QTest::newRow("5 -> 6 -> 5: interest graph again with both sets")
        << "NNNNNB" << 5 << "Page01" << "Notebook2:page02" << Both << Minimum << QStringList { "Card1", "Loan1", "Card01" };
    QTest::newRow("4 -> 3: minimum bars only again") << "NNNB" << 3 << "Page01" << "Notebook2:page00" << Minimum
                                                     << Minimum << cards;
    QTest::newRow("8 -> 7: constant months again") << "NNNNNNNB" << 7 << "page02" << "Notebook3:page01" << Both
                                                   << Constant << QStringList { "Card1", "Loan1", "Loan01" };
    // Walking all the way back restores the opening titles and sets.
    QTest::newRow("8 back to 1: both graphs as designed") << "NNNNNNNBBBBBBB" << 1 << "Overview" << "" << Minimum
                                                          << Minimum << cards;
}

void Chapter6Test::pageSteps()
{
    QFETCH(QString, steps);
    QFETCH(int, page);
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    QFETCH(QString, title1);
    QFETCH(QString, title01);
    QFETCH(QStringList, sets);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    chapter.walk(steps);

    QCOMPARE(chapter.window->pageShown(), page);
    QCOMPARE(chapter.find<Panel>("PageNumberPanel")->caption(), QString::number(page));
    QCOMPARE(chapter.find<Panel>("TotalPages")->caption(), QStringLiteral("8"));
    QCOMPARE(chapter.window->notebook("Notebook1")->activePageCaption(), outer);
    if (!inner.isEmpty()) {
        const QStringList book = inner.split(':');
        PageBook* nested = chapter.window->notebook(qPrintable(book[0]));
        QVERIFY(nested->isVisible());
        QCOMPARE(nested->activePageCaption(), book[1]);
    }
    QCOMPARE(chapter.find<QLabel>("Title1")->text(), title1);
    QCOMPARE(chapter.find<QLabel>("Title01")->text(), title01);
    QCOMPARE(shownSets(chapter), sets);
    // Every bar follows the first bar of its set.
    for (const LessonBar& bar : LessonBars) {
        auto* widget = chapter.find<HoverBar>(bar.name);
        const QString name = QString::fromLatin1(bar.name);
        // The set's lead is found by replacing the last character with '1': "Loan04" becomes
        // "Loan01" and "Card3" becomes "Card1". A bar must be visible exactly when its lead is in
        // sets.
        const QString lead = name.left(name.size() - 1) + QLatin1Char('1');
        QCOMPARE(widget->isVisibleTo(widget->parentWidget()), sets.contains(lead));
    }
}

void Chapter6Test::stepsPastTheEndsChangeNothing()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    // Stepping back from page 1 must keep page 1 and its page number.
    chapter.window->previousPage();
    QCOMPARE(chapter.window->pageShown(), 1);
    QCOMPARE(chapter.find<Panel>("PageNumberPanel")->caption(), QStringLiteral("1"));

    QVERIFY(chapter.goTo(8));
    // The marker text proves no retitling runs when nextPage is called on the last page. Any real
    // page step would overwrite it.
    chapter.find<QLabel>("Title01")->setText(QStringLiteral("marker")); // a page step would retitle it
    chapter.window->nextPage();
    QCOMPARE(chapter.window->pageShown(), 8);
    QCOMPARE(chapter.find<Panel>("PageNumberPanel")->caption(), QStringLiteral("8"));
    QCOMPARE(chapter.window->notebook("Notebook3")->activePageCaption(), QStringLiteral("page02"));
    QCOMPARE(chapter.find<QLabel>("Title01")->text(), QStringLiteral("marker"));
}

void Chapter6Test::barsStandOnTheBaseLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("height");
    QTest::addColumn<QColor>("colour");
    // One row per bar, named after the bar and tested on the page where it first appears.
    for (const LessonBar& bar : LessonBars)
        QTest::newRow(bar.name) << QString::fromLatin1(bar.name) << bar.page << bar.x << bar.height << QColor(bar.color);
}

void Chapter6Test::barsStandOnTheBaseLine()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(int, x);
    QFETCH(int, height);
    QFETCH(QColor, colour);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(page));
    auto* bar = chapter.find<HoverBar>(name);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->parentWidget()->objectName(), isTimeBar(name) ? QStringLiteral("PanelGraph01") : QStringLiteral("PanelGraph"));
    // Every bar is 11 wide with its bottom on BaseY. For example, Loan5 (x 249, height 29) must be
    // QRect(249, 193, 11, 29).
    QCOMPARE(bar->geometry(), QRect(x, BaseY - height, 11, height));
    // Filled with its colour inside a black single-line border.
    const QImage image = bar->grab().toImage();
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), colour);
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)), QColor(Qt::black));
}

void Chapter6Test::hoverShowsTheBarsValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("arrowTop");
    for (const LessonBar& bar : LessonBars) {
        // The arrow's top steps 14 per card: card 1 gives 25, card 2 gives 39 and card 3 gives 53.
        // Both graphs use these values.
        const int arrowTop = 25 + 14 * (bar.card - 1);
        QTest::newRow(bar.name) << QString::fromLatin1(bar.name) << bar.page << QString::fromLatin1(bar.text)
                                << QColor(bar.color) << arrowTop;
        // On the comparison pages the same bars are shown beside the other set.
        QTest::addRow("%s beside the other set", bar.name)
            << QString::fromLatin1(bar.name) << (bar.page <= 4 ? 5 : 8) << QString::fromLatin1(bar.text)
            << QColor(bar.color) << arrowTop;
    }
}

void Chapter6Test::hoverShowsTheBarsValue()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(int, arrowTop);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(page));
    const bool time = isTimeBar(name);
    QLabel* value = chapter.valueOf(time);
    QWidget* arrow = chapter.arrowOf(time);
    // Before any hover, the readout is empty and yellow, and the arrow is hidden.
    QVERIFY(value->text().isEmpty());
    QCOMPARE(value->palette().color(QPalette::WindowText), QColor(Yellow));
    QVERIFY(!arrow->isVisible());

    chapter.moveOver(chapter.find<HoverBar>(name));
    QCOMPARE(value->text(), text);
    QCOMPARE(value->palette().color(QPalette::WindowText), colour);
    QVERIFY(arrow->isVisible());
    QCOMPARE(arrow->y(), arrowTop);
    QCOMPARE(arrow->size(), QSize(11, 7));
    // The other graph is untouched.
    QVERIFY(chapter.valueOf(!time)->text().isEmpty());
}

void Chapter6Test::backgroundClearsOnceAndThenRepaintsNothing()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(4));
    QLabel* value = chapter.valueOf(false);
    QWidget* arrow = chapter.arrowOf(false);
    Panel* panel = chapter.panelOf(false);

    // Loan3 is card 3, so the arrow must sit at 25 + 28 = 53.
    chapter.moveOver(chapter.find<HoverBar>("Loan3"));
    QCOMPARE(value->text(), QStringLiteral("$744.09"));
    QCOMPARE(value->palette().color(QPalette::WindowText), QColor(PaleYellow));
    QCOMPARE(arrow->y(), 53);
    QVERIFY(arrow->isVisible());

    // x 265 lies right of the last bar (Loan5 spans 249 to 259), so this point is bare panel.
    chapter.moveOver(panel, QPoint(265, 120));
    QVERIFY(value->text().isEmpty());
    QVERIFY(!arrow->isVisible());
    // The colour stays as the last bar set it.
    QCOMPARE(value->palette().color(QPalette::WindowText), QColor(PaleYellow));

    // Once cleared, further moves over the background must repaint none of these widgets. Clearing
    // happens once, not on every move.
    test::PaintCounter watch { value, arrow, arrow->parentWidget(), panel };
    chapter.moveOver(panel, QPoint(268, 150));
    // This point lies left of the first bar and below BaseY, so it is again bare background.
    chapter.moveOver(panel, QPoint(30, 240));
    QCOMPARE(watch.total(), 0);
}

void Chapter6Test::barToBarReplacesWithoutClearing()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(5));
    QLabel* value = chapter.valueOf(false);
    chapter.moveOver(chapter.find<HoverBar>("Card1"));
    QCOMPARE(value->text(), QStringLiteral("$3,936.39"));

    // If the counter recorded an empty text, the readout was blanked between the two bars. It must
    // go straight from Card1's value to Loan2's.
    test::PaintCounter watch { value };
    chapter.moveOver(chapter.find<HoverBar>("Loan2"));
    QCOMPARE(value->text(), QStringLiteral("$1,100.63"));
    QCOMPARE(value->palette().color(QPalette::WindowText), QColor(PaleYellow));
    // Loan2 is card 2, so the arrow is at 25 + 14 = 39.
    QCOMPARE(chapter.arrowOf(false)->y(), 39);
    QVERIFY(chapter.arrowOf(false)->isVisible());
    QVERIFY2(!watch.labelTexts().contains(QString()), qPrintable(watch.labelTexts().join('|')));

    // Moving about on the same bar changes nothing further.
    test::PaintCounter still { value, chapter.arrowOf(false) };
    // Both points lie inside Loan2, which is 11 wide and 55 tall, so the readout is already
    // current.
    chapter.moveOver(chapter.find<HoverBar>("Loan2"), QPoint(3, 5));
    chapter.moveOver(chapter.find<HoverBar>("Loan2"), QPoint(6, 30));
    QCOMPARE(still.total(), 0);
}

void Chapter6Test::hiddenBarsBelongToTheBackground()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(3));
    chapter.moveOver(chapter.find<HoverBar>("Card2"));
    QCOMPARE(chapter.valueOf(false)->text(), QStringLiteral("$2,487.89"));

    // Where Loan2 stands on page 4, clear of Card2, there is only the panel on page 3.
    auto* hiddenLoan = chapter.find<HoverBar>("Loan2");
    QVERIFY(!hiddenLoan->isVisible());
    // Loan2's rect is (114, 167, 11, 55). Its centre x is 119, plus 3 gives 122, which is outside
    // Card2's span of 104 to 114. The hidden bar must not catch the pointer there.
    const QPoint loanPlace = hiddenLoan->geometry().center() + QPoint(3, 0);
    QVERIFY(!chapter.find<HoverBar>("Card2")->geometry().contains(loanPlace));
    chapter.moveOver(chapter.panelOf(false), loanPlace);
    QVERIFY(chapter.valueOf(false)->text().isEmpty());
    QVERIFY(!chapter.arrowOf(false)->isVisible());
}

void Chapter6Test::whatElseTheMouseMovesOver_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("bar");
    // Titles and value labels leave the readout in place, while scale labels and card-name labels
    // clear it like the background does.
    QTest::addColumn<QString>("target"); // a widget name, or the text of a label on the graph
    QTest::addColumn<bool>("clears");
    QTest::newRow("title: nothing") << 3 << "Card1" << "Title1" << false;
    QTest::newRow("value label: nothing") << 3 << "Card1" << "LabelValue" << false;
    QTest::newRow("time title: nothing") << 8 << "Loan04" << "Title01" << false;
    QTest::newRow("time value label: nothing") << 8 << "Loan04" << "LabelTime" << false;
    QTest::newRow("top scale label clears") << 3 << "Card1" << "$4,000" << true;
    QTest::newRow("bottom scale label clears") << 6 << "Card03" << "0" << true;
    QTest::newRow("card name label clears") << 4 << "Loan3" << "Card 3" << true;
    QTest::newRow("time card name label clears") << 7 << "Loan05" << "Card 5" << true;
}

void Chapter6Test::whatElseTheMouseMovesOver()
{
    QFETCH(int, page);
    QFETCH(QString, bar);
    QFETCH(QString, target);
    QFETCH(bool, clears);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(page));
    const bool time = isTimeBar(bar);
    auto* hovered = chapter.find<HoverBar>(bar);
    chapter.moveOver(hovered);
    QCOMPARE(chapter.valueOf(time)->text(), hovered->readout());

    // The target is looked up by object name first, then by label text. If several labels share
    // the text, the last one found is used.
    QWidget* over = chapter.panelOf(time)->findChild<QWidget*>(target);
    if (!over)
        for (QLabel* label : chapter.panelOf(time)->findChildren<QLabel*>())
            if (label->text() == target)
                over = label;
    QVERIFY(over);
    chapter.moveOver(over);
    QCOMPARE(chapter.valueOf(time)->text().isEmpty(), clears);
    QCOMPARE(chapter.arrowOf(time)->isVisible(), !clears);
}

void Chapter6Test::readoutSurvivesPageSteps()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(5));
    chapter.moveOver(chapter.find<HoverBar>("Card1"));
    // Turned with the keyboard, the pointer resting where Card1 was: on page 6 Card01 appears
    // under it, and back on page 5 the interest graph does, neither having been moved over.
    QTest::keyClick(chapter.window.get(), Qt::Key_Return);
    QCOMPARE(chapter.window->pageShown(), 6);
    QVERIFY(chapter.valueOf(true)->text().isEmpty());
    QVERIFY(!chapter.arrowOf(true)->isVisible());
    chapter.find<PictureButton>("BtnBack")->click();
    QCOMPARE(chapter.window->pageShown(), 5);
    // Back on page 5, the interest readout still holds Card1's value with the arrow at card 1's
    // place.
    QCOMPARE(chapter.valueOf(false)->text(), QStringLiteral("$3,936.39"));
    QCOMPARE(chapter.arrowOf(false)->y(), 25);
    QVERIFY(chapter.arrowOf(false)->isVisible());
}

void Chapter6Test::titlesAreCentred_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("interest, as designed") << "" << "Title1" << Minimum;
    QTest::newRow("interest, constant") << "NNN" << "Title1" << Constant;
    QTest::newRow("interest, compared") << "NNNN" << "Title1" << Both;
    QTest::newRow("interest, back to constant") << "NNNNB" << "Title1" << Constant;
    QTest::newRow("time, as designed") << "" << "Title01" << Minimum;
    QTest::newRow("time, constant") << "NNNNNN" << "Title01" << Constant;
    QTest::newRow("time, compared") << "NNNNNNN" << "Title01" << Both;
    QTest::newRow("time, back to minimum") << "NNNNNNNBB" << "Title01" << Minimum;
}

void Chapter6Test::titlesAreCentred()
{
    QFETCH(QString, steps);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    chapter.walk(steps);
    auto* label = chapter.find<QLabel>(title);
    QCOMPARE(label->text(), text);
    // The label is sized to its text and placed at 281 / 2 − w / 2 with integer division. A width
    // of 200 gives 140 − 100 = 40.
    QCOMPARE(label->width(), label->sizeHint().width());
    QCOMPARE(label->x(), PanelWidth / 2 - label->width() / 2);
    // The title's text must be white and its font bold.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(label->font().bold());
}

void Chapter6Test::engineGivesTheLessonsFigures()
{
    // The lesson's twenty figures, typed out: interest to the cent and months.
    struct Expected {
        double minimumInterest;
        int minimumMonths;
        double constantInterest;
        int constantMonths;
    };
    constexpr Expected lesson[] = {
        { 3936.39, 277, 1564.17, 98 },
        { 2487.89, 183, 1100.63, 61 },
        { 1444.01, 159, 744.09, 69 },
        { 1192.51, 133, 883.71, 101 },
        { 836.20, 103, 572.26, 71 },
    };
    // Interest must match within half a cent and months exactly. The loop runs over the engine's
    // outcomes, so the engine must give at most the five cards listed.
    const auto outcomes = exampleCardOutcomes();
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const QByteArray card = "Card " + QByteArray::number(int(i) + 1);
        QVERIFY2(qAbs(outcomes[i].minimum.interest - lesson[i].minimumInterest) < 0.005, card);
        QCOMPARE(outcomes[i].minimum.months, lesson[i].minimumMonths);
        QVERIFY2(qAbs(outcomes[i].constant.interest - lesson[i].constantInterest) < 0.005, card);
        QCOMPARE(outcomes[i].constant.months, lesson[i].constantMonths);
    }
}

// Minimum interest sums to 9,897.00 and constant interest to 4,864.86. Their difference, 5,032.14,
// is what the savings rows check, along with the claim that it is over 5,000.
void Chapter6Test::pagesPrintTheEnginesTotals_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("figure"); // how the engine's figures make up the phrase
    QTest::newRow("minimum total") << 3 << "The total interest paid on these 5 credit cards would be $9,897.00."
                                   << "minimum";
    QTest::newRow("constant total") << 4 << "The total interest paid on these 5 credit cards would be $4,864.86."
                                    << "constant";
    QTest::newRow("compared: minimum") << 5 << "Minimum Payments - $9,897.00" << "minimum";
    QTest::newRow("compared: constant") << 5 << "$4,864.86" << "constant";
    QTest::newRow("compared: savings") << 5 << "SAVINGS - $5,032.14" << "savings";
    QTest::newRow("compared: over $5,000") << 5
                                           << "You would save over $5,000 in interest just by keeping the payments constant."
                                           << "savings";
    QTest::newRow("months, minimum") << 6 << "The longest is Card 1 (277 Months) and the shortest is Card 5 (103 Months)."
                                     << "minimum months";
    QTest::newRow("months, constant") << 7 << "The longest is Card 4 (101 Months) and the shortest is Card 2 (61 Months)."
                                      << "constant months";
}

void Chapter6Test::pagesPrintTheEnginesTotals()
{
    QFETCH(int, page);
    QFETCH(QString, phrase);
    QFETCH(QString, figure);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(page));
    // Only labels on the current Notebook1 page are searched, and the phrase must be on a visible
    // one.
    const QWidget* shown = chapter.window->notebook("Notebook1")->currentWidget();
    bool found = false;
    for (const QLabel* label : shown->findChildren<QLabel*>())
        found |= label->isVisible() && test::shownText(label) == phrase;
    QVERIFY2(found, qPrintable(phrase));

    // The printed figures are the engine's.
    double minimum = 0, constant = 0;
    const auto outcomes = exampleCardOutcomes();
    for (const CardOutcomes& card : outcomes) {
        minimum += card.minimum.interest;
        constant += card.constant.interest;
    }
    // The lambda returns longest card, its months, shortest card, its months. The strict
    // comparisons mean the first card wins a tie.
    const auto longest = [&](bool min) {
        // least starts at INT_MAX so that the first card always replaces it. most starts at 0.
        std::pair<int, int> most { 0, 0 }, least { 0, INT_MAX }; // (card, months)
        for (int i = 0; i < int(outcomes.size()); ++i) {
            const int months = min ? outcomes[std::size_t(i)].minimum.months : outcomes[std::size_t(i)].constant.months;
            if (months > most.second)
                most = { i + 1, months };
            if (months < least.second)
                least = { i + 1, months };
        }
        return QStringList { QString::number(most.first), QString::number(most.second), QString::number(least.first),
            QString::number(least.second) };
    };
    // figure names which engine total the row's printed phrase rests on, so each phrase is checked
    // against both the screen and the engine.
    if (figure == "minimum")
        QVERIFY(qAbs(minimum - 9897.00) < 0.005);
    else if (figure == "constant")
        QVERIFY(qAbs(constant - 4864.86) < 0.005);
    else if (figure == "savings")
        QVERIFY(qAbs(minimum - constant - 5032.14) < 0.005 && minimum - constant > 5000);
    else if (figure == "minimum months")
        QCOMPARE(longest(true), (QStringList { "1", "277", "5", "103" }));
    else
        QCOMPARE(longest(false), (QStringList { "4", "101", "2", "61" }));
}

void Chapter6Test::cardTables_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("table");
    QTest::newRow("page 2") << 2 << "CardTable";
    QTest::newRow("beside the interest graph") << 3 << "InterestCardTable";
    QTest::newRow("beside the time graph") << 6 << "TimeCardTable";
}

void Chapter6Test::cardTables()
{
    QFETCH(int, page);
    QFETCH(QString, table);
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(page));
    auto* host = chapter.find<QWidget>(table);
    QVERIFY(host->isVisible());
    // Row 0 is the header. Balances under $1,000 carry three leading spaces, so they line up with
    // the four-digit balances.
    const QList<QStringList> rows {
        { "Name", "APR", "Balance", "Payment" },
        { "Card 1", "19.8%", "$1,543.68", "$32.00" },
        { "Card 2", "17.9%", "$2,100.00", "$53.00" },
        { "Card 3", "12.9%", "$1,784.32", "$37.00" },
        { "Card 4", "19.8%", "   $832.91", "$17.00" },
        { "Card 5", "21.0%", "   $765.72", "$19.00" },
    };
    const char* prefixes[] = { "Name", "Apr", "Bal", "Pmt" };
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 4; ++column) {
            // A cell's name is its column prefix plus the row zero-padded to two digits; for
            // example, Bal04 must read "   $832.91".
            const QString name = QStringLiteral("%1%2").arg(QLatin1String(prefixes[column])).arg(row, 2, 10, QLatin1Char('0'));
            auto* cell = host->findChild<TableCell*>(name);
            QVERIFY2(cell, qPrintable(name));
            QCOMPARE(cell->caption(), rows[row][column]);
        }
}

void Chapter6Test::keyboardReachesTheBars()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(5));
    QWidget* window = chapter.window.get();
    QVERIFY(chapter.find<QWidget>("BtnNext")->hasFocus());
    // Tabs at most 30 times until a bar has focus. The cap makes a chain with no bar end the loop,
    // so the QCOMPARE fails instead of the test hanging.
    for (int presses = 0; presses < 30 && !qobject_cast<HoverBar*>(QApplication::focusWidget()); ++presses)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chapter.find<QWidget>("Card1"));
    // Focusing a bar shows its value and arrow the same way a hover does.
    QCOMPARE(chapter.valueOf(false)->text(), QStringLiteral("$3,936.39"));
    QVERIFY(chapter.arrowOf(false)->isVisible());
    QCOMPARE(chapter.arrowOf(false)->y(), 25);

    // Card by card, each card's two bars together.
    const QList<std::pair<Qt::Key, QString>> moves {
        { Qt::Key_Tab, "$1,564.17" },   // Loan1
        { Qt::Key_Right, "$2,487.89" }, // Card2
        { Qt::Key_Down, "$1,100.63" },  // Loan2
        { Qt::Key_Left, "$2,487.89" },  // Card2
        { Qt::Key_Up, "$1,564.17" },    // Loan1
    };
    for (const auto& [key, text] : moves) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(chapter.valueOf(false)->text(), text);
    }
    // The moves end on Loan1, which is card 1, so the arrow is back at 25.
    QCOMPARE(chapter.arrowOf(false)->y(), 25);

    // Enter still turns the page; the bars being hidden give the focus up on the way.
    chapter.click("BtnBack", 2); // page 3: the constant bars are hidden
    QTest::keyClick(window, Qt::Key_Tab);
    // This loop has no press cap. The first part of the test already shows that the bars are
    // reachable.
    while (!qobject_cast<HoverBar*>(QApplication::focusWidget()))
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Card1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Card2")); // Loan1 is hidden
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(chapter.window->pageShown(), 4);
    // On page 4 Card2 is hidden and gives up the focus, but the readout keeps the value it showed.
    QVERIFY(!chapter.find<QWidget>("Card2")->hasFocus());
    QCOMPARE(chapter.valueOf(false)->text(), QStringLiteral("$2,487.89"));
}

void Chapter6Test::graphsDescribeTheirValues()
{
    Chapter chapter;
    QVERIFY(chapter.exposedWithPointerAway());
    QVERIFY(chapter.goTo(3));
    const QString interestMinimum = QStringLiteral(
        "Card 1 $3,936.39, Card 2 $2,487.89, Card 3 $1,444.01, Card 4 $1,192.51, Card 5 $836.20");
    const QString interestConstant = QStringLiteral(
        "Card 1 $1,564.17, Card 2 $1,100.63, Card 3 $744.09, Card 4 $883.71, Card 5 $572.26");
    // On page 3 the interest graph describes only the minimum set.
    QString described = chapter.panelOf(false)->accessibleDescription();
    QVERIFY2(described.contains(interestMinimum) && !described.contains(interestConstant), qPrintable(described));
    QVERIFY(!chapter.panelOf(false)->accessibleName().isEmpty());

    // Two Next clicks reach page 5, where the description covers both interest sets.
    chapter.click("BtnNext", 2);
    described = chapter.panelOf(false)->accessibleDescription();
    QVERIFY2(described.contains(interestMinimum) && described.contains(interestConstant), qPrintable(described));

    // Three more clicks reach page 8, where the months graph describes both of its sets.
    chapter.click("BtnNext", 3);
    described = chapter.panelOf(true)->accessibleDescription();
    QVERIFY2(described.contains(QStringLiteral("Card 1 277 Months, Card 2 183 Months, Card 3 159 Months, Card 4 133 "
                                               "Months, Card 5 103 Months"))
            && described.contains(QStringLiteral("Card 1 98 Months, Card 2 61 Months, Card 3 69 Months, Card 4 101 "
                                                 "Months, Card 5 71 Months")),
        qPrintable(described));
    // A single bar's accessible name carries its own value.
    QVERIFY(chapter.find<QWidget>("Loan04")->accessibleName().contains(QStringLiteral("101 Months")));
}

QTEST_MAIN(Chapter6Test)
#include "tst_chapter6.moc"
