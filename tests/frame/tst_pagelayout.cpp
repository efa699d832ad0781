// Every page of every chapter, reached with Next Page as a user reaches it, passes the shared
// layout check: all text shows in full and no piece runs into another or off its page.

#include "support/ChapterFixture.h"
#include "support/FakePlatform.h"
#include "support/PageChecks.h"

#include <QTest>

using namespace quenlow;

class PageLayoutTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPageFits_data();
    void everyPageFits();

private:
    FakePlatformGuard guard_;
};

void PageLayoutTest::everyPageFits_data()
{
    QTest::addColumn<int>("chapter");
    for (int chapter = 1; chapter <= 9; ++chapter)
        QTest::addRow("chapter %d", chapter) << chapter;
}

void PageLayoutTest::everyPageFits()
{
    QFETCH(int, chapter);
    const test::ChapterFixture opened(chapter);
    QVERIFY(opened.window->pageCount() > 0);
    for (int page = 1; page <= opened.window->pageCount(); ++page) {
        QVERIFY(opened.goTo(page));
        const QStringList problems = test::layoutProblems(opened.page());
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(problems.join("; "))));
    }
}

QTEST_MAIN(PageLayoutTest)
#include "tst_pagelayout.moc"
