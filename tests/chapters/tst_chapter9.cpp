// Chapter 9 as the user meets it: the ordering strip before and from 1 July 1999, "Order Online"
// showing the update notice before the website page on every click once the maker has moved,
// the main screen's parts turning the description book under the mouse (region to region
// straight, kept over everything else, back to the introduction on the white band), the
// description pages' headings and fit, and the buttons each page offers.

#include "lessons/Chapt09.h"
#include "lessons/Chapt09Pages.h"
#include "lessons/Chapters.h"
#include "website/WebsitePage.h"
#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/LessonAccess.h"
#include "support/PageChecks.h"
#include "toolkit/PageBook.h"
#include "toolkit/Panel.h"
#include "toolkit/PictureButton.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

namespace {

const QString PhoneLine = QStringLiteral("To order by phone call 1-800-555-0143");
const QString PhoneNumber = QStringLiteral("1-800-555-0143");
const QString MovedLine = QStringLiteral("We have moved!  Please visit our website for our current phone number!");
constexpr QRgb Maroon = 0x800000;
constexpr QRgb DarkBlue = 0x004080;

const QDateTime LastMinuteBefore(QDate(1999, 6, 30), QTime(23, 59));
const QDateTime FirstMinuteAfter(QDate(1999, 7, 1), QTime(0, 0));

// The description book's pages, from the introduction (no heading) to the Debt Reduction note.
const QStringList DescriptionHeadings = { QString(), QStringLiteral("Start Month"), QStringLiteral("Payoff Strategy"),
    QStringLiteral("Pledge Money"), QStringLiteral("Repayment Plan"), QStringLiteral("Creditor Information Panel"),
    QStringLiteral("Data Entry Buttons"), QStringLiteral("Debt Analysis Button"), QStringLiteral("Debt Reduction Button") };

// A Chapter 9 window shown at a given local time, with the website page going to a folder of
// its own and the update notice recorded instead of shown.
// What must be in place before the window is made: the fake platform at that time, the
// program's folder and the recorded update notices.
struct ShowcaseSetting {
    explicit ShowcaseSetting(const QDateTime& now)
    {
        guard.fake.now = now;
        guard.fake.executable = programFolder.filePath(QStringLiteral("quenlow"));
        setUpdateNoticeHandler([this](QWidget*) {
            // What the user has been shown when the notice comes up.
            noticesAtOpenedPages << guard.fake.openedFiles.size();
        });
    }
    FakePlatformGuard guard;
    QTemporaryDir programFolder;
    QList<qsizetype> noticesAtOpenedPages;
};

class Showcase : public ShowcaseSetting, public test::ChapterFixture {
public:
    explicit Showcase(const QDateTime& now = LastMinuteBefore) : ShowcaseSetting(now), ChapterFixture(9) { }
    ~Showcase()
    {
        window.reset();
        setUpdateNoticeHandler(nullptr);
    }

    FakePlatform& fake() { return guard.fake; }

    template<typename W = QWidget>
    W* child(const char* name) const
    {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    PageBook* descriptions() const { return window->notebook("Notebook2"); }
    QWidget* panel1() const { return child("Panel1"); }

    // The pointer to a point of the white panel (the pages and the ordering strip below them).
    void pointAt(const QPoint& onPanel1) { QTest::mouseMove(panel1(), onPanel1); }
    // The pointer in a straight line, pixel by pixel, as a hand moves it.
    void slide(const QPoint& from, const QPoint& to)
    {
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        QPoint at = from;
        pointAt(at);
        while (at != to) {
            if (at.x() != to.x())
                at.rx() += step.x();
            if (at.y() != to.y())
                at.ry() += step.y();
            pointAt(at);
        }
    }
    QPoint centreOf(const char* region) const { return child(region)->geometry().center(); }
};

// The heading on the description page shown: the first line in dark blue, or none.
QString headingShown(const PageBook* book)
{
    for (const QLabel* label : book->currentWidget()->findChildren<QLabel*>()) {
        if (label->palette().color(QPalette::WindowText) == QColor(DarkBlue) && label->y() < 20)
            return test::shownText(label);
    }
    return {};
}

enum class Ink { Paper, Black, Maroon, Other };

// What a pixel of text on white shows: the black of the phone line, the maroon of the number
// and of the notice (anti-aliased edges included), or the white paper.
Ink inkOf(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 235 && g > 235 && b > 235)
        return Ink::Paper;
    if (r - g > 40 && r - b > 40)
        return Ink::Maroon;
    if (qAbs(r - g) < 16 && qAbs(r - b) < 16 && r < 160)
        return Ink::Black;
    return Ink::Other;
}

struct InkCount {
    int black = 0;
    int maroon = 0;
};

InkCount inkIn(const QImage& image, const QRect& area)
{
    InkCount count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const Ink ink = inkOf(image.pixel(x, y));
            count.black += ink == Ink::Black;
            count.maroon += ink == Ink::Maroon;
        }
    return count;
}

} // namespace

class Chapter9Test final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void orderingStripFollowsTheDate_data();
    void orderingStripFollowsTheDate();
    void orderOnlineShowsTheNoticeFirstOnEveryClick_data();
    void orderOnlineShowsTheNoticeFirstOnEveryClick();
    void stripsStayClearOfTheirNeighbours_data();
    void stripsStayClearOfTheirNeighbours();

    void regionsLieOverTheirParts_data();
    void regionsLieOverTheirParts();
    void regionToRegionSkipsTheIntroduction();
    void descriptionStaysOffTheRegions_data();
    void descriptionStaysOffTheRegions();
    void whiteBandBringsBackTheIntroduction_data();
    void whiteBandBringsBackTheIntroduction();
    void descriptionKeptAcrossPages();
    void descriptionPagesShowTheirPartAndFit_data();
    void descriptionPagesShowTheirPartAndFit();

    void everyPageOffersItsButtons_data();
    void everyPageOffersItsButtons();
    void mainScreenTotalsTheFiveCards();
};

void Chapter9Test::orderingStripFollowsTheDate_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("moved");
    QTest::addRow("30 June 1999 23:59: phone line") << LastMinuteBefore << false;
    QTest::addRow("1 July 1999 00:00: moved") << FirstMinuteAfter << true;
    QTest::addRow("2 January 2025: moved") << QDateTime(QDate(2025, 1, 2), QTime(9, 30)) << true;
}

void Chapter9Test::orderingStripFollowsTheDate()
{
    QFETCH(QDateTime, now);
    QFETCH(bool, moved);
    Showcase showcase(now);
    QVERIFY(showcase.exposed());
    auto* label1 = showcase.child<QLabel>("Label1");
    auto* label2 = showcase.child<QLabel>("Label2");
    QVERIFY(label1 && label2);

    const QImage strip = showcase.panel1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The lead of the line ends where the number starts: 15 + the width of "To order by phone call ".
    const int numberStart = label2->x();
    const QRect line = label1->geometry();
    const QRect lead(line.left(), line.top(), numberStart - line.left(), line.height());
    const QRect rest(numberStart, line.top(), line.right() - numberStart + 1, line.height());
    const InkCount leadInk = inkIn(strip, lead);
    const InkCount restInk = inkIn(strip, rest);

    if (!moved) {
        QCOMPARE(test::shownText(label1), PhoneLine);
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(test::shownText(label2), PhoneNumber);
        QVERIFY(label2->isVisible());
        // "To order by phone call " in black, the number in maroon with no black showing round it.
        QVERIFY(leadInk.black > 50);
        QCOMPARE(leadInk.maroon, 0);
        QVERIFY(restInk.maroon > 50);
        QCOMPARE(restInk.black, 0);
    } else {
        QCOMPARE(test::shownText(label1), MovedLine);
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(Maroon));
        QVERIFY(test::shownText(label2).isEmpty());
        // The whole notice reads in maroon: no number, no black, and nothing left where the
        // number was to cover the words that now run there.
        QCOMPARE(leadInk.black + restInk.black, 0);
        QVERIFY(leadInk.maroon > 50);
        const int numberWidth = QFontMetrics(label1->font()).horizontalAdvance(PhoneNumber);
        const QRect whereTheNumberWas(numberStart, line.top(), numberWidth, line.height());
        QVERIFY(inkIn(strip, whereTheNumberWas).maroon > 50);
        QVERIFY(restInk.maroon > 200);
    }
    QCOMPARE(test::LessonAccess::movedNoticeDue(*static_cast<DebtProgramChapter*>(showcase.window.get())), moved);
}

void Chapter9Test::orderOnlineShowsTheNoticeFirstOnEveryClick_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QList<qsizetype>>("notices");
    // For each notice: how many website pages had been opened when it came up.
    QTest::addRow("30 June 1999 23:59: the page at once") << LastMinuteBefore << QList<qsizetype> {};
    QTest::addRow("1 July 1999 00:00: notice before every page") << FirstMinuteAfter << QList<qsizetype> { 0, 1, 2 };
}

void Chapter9Test::orderOnlineShowsTheNoticeFirstOnEveryClick()
{
    QFETCH(QDateTime, now);
    QFETCH(QList<qsizetype>, notices);
    Showcase showcase(now);
    QVERIFY(showcase.exposed());
    auto* button1 = showcase.child<QPushButton>("Button1");
    QVERIFY(button1);
    QCOMPARE(button1->text(), QStringLiteral("Order Online"));

    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(button1, Qt::LeftButton);

    QCOMPARE(showcase.noticesAtOpenedPages, notices);
    QCOMPARE(showcase.fake().openedFiles.size(), 3);
    QCOMPARE(showcase.fake().clipboard, QStringLiteral("http://www.quenlow.example"));
    QCOMPARE(showcase.window->pageShown(), 1);
    QVERIFY(showcase.window->isVisible());
}

void Chapter9Test::stripsStayClearOfTheirNeighbours_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addRow("phone line") << LastMinuteBefore;
    QTest::addRow("moved notice") << FirstMinuteAfter;
}

void Chapter9Test::stripsStayClearOfTheirNeighbours()
{
    QFETCH(QDateTime, now);
    Showcase showcase(now);
    QVERIFY(showcase.exposed());
    auto* label1 = showcase.child<QLabel>("Label1");
    auto* button1 = showcase.child<QPushButton>("Button1");
    QVERIFY(test::textFits(label1));
    QVERIFY2(label1->geometry().right() < button1->geometry().left(), "the ordering line runs into Order Online");
    QVERIFY(showcase.panel1()->rect().contains(button1->geometry()));
    QVERIFY(showcase.window->notebook("Notebook1")->geometry().bottom() < label1->geometry().top());

    // The download invitation: all of it inside its sunken strip, "free" over its own word.
    auto* panel3 = showcase.child("Panel3");
    auto* sentence = showcase.child<QLabel>("DownloadLabel");
    auto* free = showcase.child<QLabel>("DownloadFreeLabel");
    QVERIFY(panel3 && sentence && free);
    QCOMPARE(panel3->geometry(), QRect(352, 428, 261, 18));
    QCOMPARE(test::shownText(sentence), QStringLiteral("Download your free evaluation copy today"));
    QCOMPARE(test::shownText(free), QStringLiteral("free"));
    QCOMPARE(free->palette().color(QPalette::WindowText), QColor(Maroon));
    const QRect inside = panel3->rect().adjusted(1, 1, -1, -1);
    QVERIFY2(inside.contains(sentence->geometry()), "the invitation does not fit its strip");
    QVERIFY(sentence->geometry().contains(free->geometry()));
    QVERIFY(!panel3->geometry().intersects(showcase.child("Panel98")->geometry()));
}

void Chapter9Test::regionsLieOverTheirParts_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("description");
    QTest::addRow("Start Month") << "PaintBox1" << QRect(16, 39, 57, 25) << 1;
    QTest::addRow("Payoff Strategy") << "PaintBox2" << QRect(80, 39, 97, 25) << 2;
    QTest::addRow("Pledge Money") << "PaintBox3" << QRect(184, 39, 49, 25) << 3;
    QTest::addRow("Repayment Plan") << "PaintBox4" << QRect(240, 39, 57, 25) << 4;
    QTest::addRow("grid of debts") << "PaintBox5" << QRect(18, 71, 241, 97) << 5;
    QTest::addRow("six buttons") << "PaintBox6" << QRect(264, 71, 33, 89) << 6;
    QTest::addRow("Debt Analysis note") << "PaintBox7" << QRect(32, 175, 105, 49) << 7;
    QTest::addRow("Debt Reduction note") << "PaintBox8" << QRect(176, 175, 105, 49) << 8;
}

void Chapter9Test::regionsLieOverTheirParts()
{
    QFETCH(QString, region);
    QFETCH(QRect, place);
    QFETCH(int, description);
    Showcase showcase;
    QVERIFY(showcase.exposed());
    QVERIFY(showcase.goTo(2));
    QWidget* box = showcase.child(qPrintable(region));
    QVERIFY(box);
    QCOMPARE(box->geometry(), place);
    QVERIFY(QRect(11, 22, 292, 218).contains(place));

    // Entering anywhere near an edge of the region turns the book to its description.
    for (const QPoint corner : { place.topLeft(), place.bottomRight() }) {
        showcase.pointAt(QPoint(300, 294)); // the white band: back to the introduction
        QCOMPARE(showcase.descriptions()->pageIndex(), 0);
        showcase.pointAt(corner);
        QCOMPARE(showcase.descriptions()->pageIndex(), description);
    }
}

void Chapter9Test::regionToRegionSkipsTheIntroduction()
{
    Showcase showcase;
    QVERIFY(showcase.exposed());
    QVERIFY(showcase.goTo(2));
    QSignalSpy turns(showcase.descriptions(), &QStackedWidget::currentChanged);

    // Across Payoff Strategy, over the gap of the picture between the two, and on across Pledge
    // Money: each part turns the book once, however long the mouse moves over it.
    showcase.slide(showcase.centreOf("PaintBox2") - QPoint(30, 0), showcase.centreOf("PaintBox3") + QPoint(15, 0));

    QCOMPARE(turns.size(), 2);
    QCOMPARE(turns.at(0).at(0).toInt(), 2);
    QCOMPARE(turns.at(1).at(0).toInt(), 3);
    QCOMPARE(headingShown(showcase.descriptions()), QStringLiteral("Pledge Money"));
}

void Chapter9Test::descriptionStaysOffTheRegions_data()
{
    // Points of the white panel (the page's own coordinates: Notebook1 lies at its top left).
    QTest::addColumn<QPoint>("at");
    QTest::addRow("the picture's menu bar") << QPoint(40, 28);
    QTest::addRow("the picture between two choices") << QPoint(180, 50);
    QTest::addRow("the picture's status bar") << QPoint(150, 235);
    QTest::addRow("the page between picture and descriptions") << QPoint(306, 150);
    QTest::addRow("the description area") << QPoint(440, 140);
    QTest::addRow("the heading") << QPoint(157, 10);
    QTest::addRow("the hint under the picture") << QPoint(157, 250);
    QTest::addRow("the ordering line") << QPoint(60, 308);
    QTest::addRow("Order Online") << QPoint(519, 307);
}

void Chapter9Test::descriptionStaysOffTheRegions()
{
    QFETCH(QPoint, at);
    Showcase showcase;
    QVERIFY(showcase.exposed());
    QVERIFY(showcase.goTo(2));
    showcase.pointAt(showcase.centreOf("PaintBox6"));
    QCOMPARE(showcase.descriptions()->pageIndex(), 6);

    showcase.pointAt(at);
    showcase.pointAt(at + QPoint(1, 1));

    QCOMPARE(showcase.descriptions()->pageIndex(), 6);
    QCOMPARE(headingShown(showcase.descriptions()), QStringLiteral("Data Entry Buttons"));
}

void Chapter9Test::whiteBandBringsBackTheIntroduction_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addRow("just under the pages") << QPoint(300, 288);
    QTest::addRow("left of the ordering line") << QPoint(5, 308);
    QTest::addRow("between the line and Order Online") << QPoint(462, 308);
    QTest::addRow("bottom right corner") << QPoint(579, 326);
}

void Chapter9Test::whiteBandBringsBackTheIntroduction()
{
    QFETCH(QPoint, at);
    Showcase showcase;
    QVERIFY(showcase.exposed());
    QVERIFY(showcase.goTo(2));
    // Down from the grid of debts, off the page and onto the band.
    const QPoint start = showcase.centreOf("PaintBox5");
    showcase.slide(start, QPoint(start.x(), 270));
    QCOMPARE(showcase.descriptions()->pageIndex(), 5);

    showcase.pointAt(at);

    QCOMPARE(showcase.descriptions()->pageIndex(), 0);
    QCOMPARE(headingShown(showcase.descriptions()), QString());
    QVERIFY(test::shownText(showcase.descriptions()->currentWidget()->findChildren<QLabel*>().first())
                .startsWith(QStringLiteral("Vantrel is an easy to use program")));
}

void Chapter9Test::descriptionKeptAcrossPages()
{
    Showcase showcase;
    QVERIFY(showcase.exposed());
    QVERIFY(showcase.goTo(2));
    showcase.pointAt(showcase.centreOf("PaintBox7"));
    QCOMPARE(showcase.descriptions()->pageIndex(), 7);

    showcase.click("BtnNext");
    showcase.click("BtnBack");
    QCOMPARE(showcase.window->pageShown(), 2);
    QCOMPARE(showcase.descriptions()->pageIndex(), 7);
    QCOMPARE(headingShown(showcase.descriptions()), QStringLiteral("Debt Analysis Button"));
}

void Chapter9Test::descriptionPagesShowTheirPartAndFit_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < DescriptionHeadings.size(); ++index)
        QTest::addRow("%s", index == 0 ? "introduction" : qPrintable(DescriptionHeadings[index])) << index;
}

void Chapter9Test::descriptionPagesShowTheirPartAndFit()
{
    QFETCH(int, index);
    Showcase showcase;
    QVERIFY(showcase.exposed());
    QVERIFY(showcase.goTo(2));
    showcase.descriptions()->setPageIndex(index);
    QCOMPARE(headingShown(showcase.descriptions()), DescriptionHeadings[index]);
    const QStringList problems = test::layoutProblems(showcase.window->notebook("Notebook1")->currentWidget());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void Chapter9Test::everyPageOffersItsButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("prevChapter");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    QTest::addRow("page 1: Prev Chapter and Next Page") << 1 << true << false << true;
    QTest::addRow("page 2: Page Back and Next Page") << 2 << false << true << true;
    QTest::addRow("page 3: Page Back only") << 3 << false << true << false;
}

void Chapter9Test::everyPageOffersItsButtons()
{
    QFETCH(int, page);
    QFETCH(bool, prevChapter);
    QFETCH(bool, back);
    QFETCH(bool, next);
    Showcase showcase;
    QVERIFY(showcase.exposed());
    QVERIFY(showcase.goTo(page));
    QCOMPARE(showcase.window->pageCount(), 3);
    QCOMPARE(showcase.child<Panel>("PageNumberPanel")->caption(), QString::number(page));
    QCOMPARE(showcase.child<PictureButton>("BtnPrevChapt")->isVisible(), prevChapter);
    QCOMPARE(showcase.child<PictureButton>("BtnBack")->isVisible(), back);
    QCOMPARE(showcase.child<PictureButton>("BtnNext")->isVisible(), next);
    QVERIFY(showcase.child("BtnNextChapt") == nullptr);
    QVERIFY(showcase.child<PictureButton>("BtnQuit")->isVisible());
    QVERIFY(showcase.child<PictureButton>("BtnContents")->isVisible());

    // "Order Online" under this page, and it works from here.
    auto* button1 = showcase.child<QPushButton>("Button1");
    QVERIFY(button1->isVisible());
    QTest::mouseClick(button1, Qt::LeftButton);
    QCOMPARE(showcase.fake().openedFiles.size(), 1);
    QCOMPARE(showcase.window->pageShown(), page);
}

void Chapter9Test::mainScreenTotalsTheFiveCards()
{
    const VantrelScreenContent screen = showcaseScreen();
    QCOMPARE(screen.debts.size(), 5);
    // Card 2 is the lessons' example debt.
    QCOMPARE(screen.debts[1].creditor, QStringLiteral("Card 2"));
    QCOMPARE(screen.debts[1].apr, QStringLiteral("17.9%"));
    QCOMPARE(screen.debts[1].balance, QStringLiteral("2,100.00"));
    QCOMPARE(screen.debts[1].minimumPayment, QStringLiteral("53.00"));
    // 1,543.68 + 2,100.00 + 1,784.32 + 832.91 + 765.72 and 32 + 53 + 37 + 17 + 19.
    QCOMPARE(screen.totals.creditor, QStringLiteral("5 Creditors"));
    QCOMPARE(screen.totals.balance, QStringLiteral("7,026.63"));
    QCOMPARE(screen.totals.monthlyPayment, QStringLiteral("158.00"));
    QCOMPARE(screen.totals.minimumPayment, QStringLiteral("158.00"));
}

QTEST_MAIN(Chapter9Test)
#include "tst_chapter9.moc"
