// Page books: pages found by caption, one page shown at a time, steps that stop at the ends,
// and books nested on a page of another book, each keeping its own pages and index.

#include "toolkit/PageBook.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quenlow;

namespace {

// Outer book "Summary", "page00", "page01"; the inner book sits on "page00" with its own
// "page00" .. "page02", as the chapters nest their explanation texts.
struct NestedBooks {
    std::unique_ptr<PageBook> outer = std::make_unique<PageBook>();
    PageBook* inner = nullptr;

    NestedBooks()
    {
        outer->resize(300, 200);
        outer->addPage(QStringLiteral("Summary"));
        QWidget* host = outer->addPage(QStringLiteral("page00"));
        outer->addPage(QStringLiteral("page01"));
        inner = new PageBook(host);
        inner->setObjectName(QStringLiteral("Notebook2"));
        inner->setGeometry(0, 100, 300, 100);
        for (const char* caption : { "page00", "page01", "page02" })
            inner->addPage(QString::fromLatin1(caption));
    }
    bool show()
    {
        outer->show();
        return QTest::qWaitForWindowExposed(outer.get());
    }
};

} // namespace

class PageBookTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesAreFoundByCaption();
    void steps_data();
    void steps();
    void nestedBooksKeepTheirOwnPages();
};

void PageBookTest::pagesAreFoundByCaption()
{
    PageBook book;
    QCOMPARE(book.pageCount(), 0);
    QCOMPARE(book.indexOf(QStringLiteral("page00")), -1);

    QWidget* summary = book.addPage(QStringLiteral("Summary"));
    QWidget* first = book.addPage(QStringLiteral("page00"));
    QWidget* sixth = book.addPage(QStringLiteral("Page06"));
    QCOMPARE(book.pageCount(), 3);
    QCOMPARE(book.page(0), summary);
    QCOMPARE(book.page(2), sixth);
    QCOMPARE(first->objectName(), QStringLiteral("page00"));
    QCOMPARE(book.findChild<QWidget*>(QStringLiteral("Page06")), sixth);
    QCOMPARE(book.pageCaption(1), QStringLiteral("page00"));
    QCOMPARE(book.indexOf(QStringLiteral("Page06")), 2);
    QCOMPARE(book.indexOf(QStringLiteral("page06")), -1); // captions are exact, case included
    QCOMPARE(book.pageCaption(3), QString());
    QCOMPARE(book.pageIndex(), 0);
    QCOMPARE(book.activePageCaption(), QStringLiteral("Summary"));
}

void PageBookTest::steps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("expected");

    QTest::newRow("next") << 0 << "next" << 1;
    QTest::newRow("next on the last page stays") << 3 << "next" << 3;
    QTest::newRow("previous") << 2 << "previous" << 1;
    QTest::newRow("previous on the first page stays") << 0 << "previous" << 0;
    QTest::newRow("last") << 1 << "last" << 3;
    QTest::newRow("to page 2") << 0 << "set 2" << 2;
    QTest::newRow("past the end is ignored") << 1 << "set 4" << 1;
    QTest::newRow("below 0 is ignored") << 1 << "set -1" << 1;
}

void PageBookTest::steps()
{
    QFETCH(int, start);
    QFETCH(QString, step);
    QFETCH(int, expected);

    PageBook book;
    for (const char* caption : { "page00", "page01", "page02", "page03" })
        book.addPage(QString::fromLatin1(caption));
    book.setPageIndex(start);
    QCOMPARE(book.pageIndex(), start);
    QSignalSpy changed(&book, &PageBook::currentChanged);

    if (step == "next")
        book.nextPage();
    else if (step == "previous")
        book.previousPage();
    else if (step == "last")
        book.lastPage();
    else
        book.setPageIndex(step.mid(4).toInt());

    QCOMPARE(book.pageIndex(), expected);
    QCOMPARE(book.currentWidget(), book.page(expected));
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
}

void PageBookTest::nestedBooksKeepTheirOwnPages()
{
    NestedBooks books;
    QVERIFY(books.show());
    PageBook& outer = *books.outer;
    PageBook& inner = *books.inner;

    // The same caption in both books: each finds its own; neither looks into the other.
    QCOMPARE(outer.indexOf(QStringLiteral("page00")), 1);
    QCOMPARE(inner.indexOf(QStringLiteral("page00")), 0);
    QCOMPARE(outer.indexOf(QStringLiteral("page02")), -1);
    QCOMPARE(inner.indexOf(QStringLiteral("Summary")), -1);

    // The inner book turns while its host page is hidden: nothing of it shows yet.
    inner.setPageIndex(2);
    QCOMPARE(outer.pageIndex(), 0);
    QVERIFY(outer.page(0)->isVisible());
    QVERIFY(!inner.page(2)->isVisible());

    // Showing the host page shows the inner book on the page it was left at.
    outer.setPageIndex(outer.indexOf(QStringLiteral("page00")));
    QVERIFY(!outer.page(0)->isVisible());
    QVERIFY(inner.page(2)->isVisible());
    QVERIFY(!inner.page(0)->isVisible());
    QCOMPARE(inner.activePageCaption(), QStringLiteral("page02"));

    // Turning the outer book leaves the inner index alone.
    outer.nextPage();
    QCOMPARE(outer.activePageCaption(), QStringLiteral("page01"));
    QVERIFY(!inner.isVisible());
    QCOMPARE(inner.pageIndex(), 2);
    outer.previousPage();
    inner.previousPage();
    QCOMPARE(inner.pageIndex(), 1);
    QCOMPARE(outer.pageIndex(), 1);
    QVERIFY(inner.page(1)->isVisible());
}

QTEST_MAIN(PageBookTest)
#include "tst_pagebook.moc"
