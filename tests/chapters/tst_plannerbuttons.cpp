// The lessons' ways into the planner: "Plan your own debts..." after Chapter 8's $100 chart and
// beside Chapter 9's description of a planner, shown only where a planner is linked, opening it
// through the link, and fitting their pages.

#include "support/ChapterFixture.h"
#include "support/FakePlanner.h"
#include "support/FakePlatform.h"
#include "support/PageChecks.h"

#include <QPushButton>
#include <QtTest>

using namespace quenlow;

class PlannerButtonsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonOpensThePlanner_data();
    void buttonOpensThePlanner();
    void noPlannerNoButton_data() { buttonOpensThePlanner_data(); }
    void noPlannerNoButton();
};

void PlannerButtonsTest::buttonOpensThePlanner_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");       // where the button is
    QTest::addColumn<int>("otherPage");  // a page of the same book without it

    QTest::newRow("Chapter 8, after the $100 chart") << 8 << 9 << 8;
    QTest::newRow("Chapter 9, beside the overview") << 9 << 1 << 2;
}

void PlannerButtonsTest::buttonOpensThePlanner()
{
    QFETCH(int, chapter);
    QFETCH(int, page);
    QFETCH(int, otherPage);
    FakePlatformGuard guard;
    test::FakePlanner planner;
    const test::ChapterFixture opened(chapter);
    QVERIFY(opened.exposed());

    QVERIFY(opened.goTo(otherPage));
    auto* button = opened.find<QPushButton>(QStringLiteral("BtnPlan"));
    QVERIFY(!button->isVisible());

    QVERIFY(opened.goTo(page));
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Plan your own debts..."));
    QVERIFY2(button->sizeHint().width() <= button->width(), "the caption is cut off");
    const QStringList problems = test::layoutProblems(opened.page());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; ")));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(planner.opened.size(), 1);
    QCOMPARE(planner.opened.front().data(), opened.window.get());
    // The chapter stays where it was.
    QCOMPARE(opened.window->pageShown(), page);
    QVERIFY(opened.window->isVisible());
}

void PlannerButtonsTest::noPlannerNoButton()
{
    QFETCH(int, chapter);
    QFETCH(int, page);
    FakePlatformGuard guard;
    const test::ChapterFixture opened(chapter);
    QVERIFY(opened.goTo(page));
    QCOMPARE(opened.window->findChild<QPushButton*>(QStringLiteral("BtnPlan")), nullptr);
}

QTEST_MAIN(PlannerButtonsTest)
#include "tst_plannerbuttons.moc"
