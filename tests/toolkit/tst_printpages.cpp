// The page cursor every printout goes through: where a table's rows break across pages (never
// one row alone at the foot of a page or at the head of the next, the column names at the top
// of each page, the footer on each), and the paper a printout starts on (the locale's, with
// margins a home printer keeps). How many rows a page holds is worked out here from the page's
// height, the column names' height and a row's height.

#include "support/RecordingPrinter.h"
#include "toolkit/PrintPages.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace quenlow;
using namespace quenlow::test;

namespace {

// In the table of cases: `Full - n` rows are a full page's rows less n.
constexpr int Full = 1000;

// How many of the table's rows ("Row 1", "Row 2", ...) each page holds, and all of them in order.
QList<int> rowsOnEachPage(const RecordingPrinter& printer, QStringList& inOrder)
{
    QList<int> counts;
    for (const QStringList& runs : printer.pages) {
        counts << 0;
        for (const QString& run : runs)
            if (run.startsWith(QStringLiteral("Row "))) {
                ++counts.last();
                inOrder << run;
            }
    }
    return counts;
}

}  // namespace

class PrintPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageBreaksLeaveNoRowAlone_data();
    void pageBreaksLeaveNoRowAlone();
    void theCaptionStaysWithTheFirstRows();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
};

void PrintPagesTest::pageBreaksLeaveNoRowAlone_data()
{
    QTest::addColumn<int>("roomFor");    // rows the first page has room for; Full: the table starts a page
    QTest::addColumn<int>("fullPages");  // the table's rows: this many pages' worth ...
    QTest::addColumn<int>("more");       // ... and this many more
    QTest::addColumn<QList<int>>("expected");  // the rows on each page

    QTest::newRow("all fit") << 5 << 0 << 5 << QList<int>{5};
    QTest::newRow("two where two fit") << 2 << 0 << 2 << QList<int>{2};
    QTest::newRow("the last would be alone") << 5 << 0 << 6 << QList<int>{4, 2};
    QTest::newRow("the first would be alone") << 1 << 0 << 10 << QList<int>{0, 10};
    QTest::newRow("three where two fit") << 2 << 0 << 3 << QList<int>{0, 3};
    QTest::newRow("a page and one more") << Full << 1 << 1 << QList<int>{Full - 1, 2};
    QTest::newRow("a page and two more") << Full << 1 << 2 << QList<int>{Full, 2};
    QTest::newRow("two pages exactly") << Full << 2 << 0 << QList<int>{Full, Full};
    QTest::newRow("two pages and one more") << Full << 2 << 1 << QList<int>{Full, Full - 1, 2};
}

void PrintPagesTest::pageBreaksLeaveNoRowAlone()
{
    QFETCH(int, roomFor);
    QFETCH(int, fullPages);
    QFETCH(int, more);
    QFETCH(QList<int>, expected);

    RecordingPrinter printer;
    int perPage = 0;
    int rows = 0;
    {
        PrintPages pages(printer, QStringLiteral("Footer"));
        const QStringList names{QStringLiteral("Name"), QStringLiteral("Figure")};
        const std::vector<PrintColumn> columns{{pages.width() / 2, Qt::AlignLeft}, {pages.width() / 2}};
        const qreal header = pages.rowHeight(names, columns, pages.font(8, true));
        const qreal row = std::max(pages.plainRowHeight(pages.font(8)), pages.plainRowHeight(pages.font(8, true)));
        // Below its column names a page holds as many whole rows as its height allows.
        perPage = int((pages.pageHeight() - header) / row);
        if (roomFor != Full)
            pages.skip(pages.pageHeight() - header - (roomFor + 0.5) * row);
        rows = fullPages * perPage + more;
        pages.table({QString(), {{names, columns}}, columns, 8, RowLook::Plain, rows, [](int i) {
                         return PrintRow{{QStringLiteral("Row %1").arg(i + 1), QStringLiteral("$1.00")}};
                     }});
    }
    QVERIFY2(perPage > 40, qPrintable(QString::number(perPage)));
    for (int& count : expected)
        if (count > Full / 2)
            count = perPage - (Full - count);

    QStringList inOrder;
    QCOMPARE(rowsOnEachPage(printer, inOrder), expected);
    QCOMPARE(inOrder.size(), rows);
    QCOMPARE(inOrder.last(), QStringLiteral("Row %1").arg(rows));
    for (qsizetype page = 0; page < printer.pages.size(); ++page) {
        const QStringList& runs = printer.pages[page];
        // The column names above the rows on every page they are on, the footer on each.
        const auto firstRow = std::find_if(runs.begin(), runs.end(),
                                           [](const QString& run) { return run.startsWith(QStringLiteral("Row ")); });
        if (firstRow != runs.end())
            QCOMPARE(runs.mid(firstRow - runs.begin() - 2, 2),
                     (QStringList{QStringLiteral("Name"), QStringLiteral("Figure")}));
        QCOMPARE(runs.mid(runs.size() - 2),
                 (QStringList{QStringLiteral("Footer"), QStringLiteral("Page %1").arg(page + 1)}));
    }
}

void PrintPagesTest::theCaptionStaysWithTheFirstRows()
{
    // Room for the caption, the column names and one row: all go to the next page together.
    RecordingPrinter printer;
    {
        PrintPages pages(printer, QStringLiteral("Footer"));
        const std::vector<PrintColumn> columns{{pages.width()}};
        const QFont caption = pages.font(10, true);
        const qreal above = pages.paragraphHeight(QStringLiteral("Month by month"), caption)
            + pages.lineHeight(caption) / 3 + pages.rowHeight({QStringLiteral("Name")}, columns, pages.font(8, true));
        const qreal row = std::max(pages.plainRowHeight(pages.font(8)), pages.plainRowHeight(pages.font(8, true)));
        pages.paragraph(QStringLiteral("Before the table"), pages.font(9), 0);
        pages.skip(pages.pageHeight() - pages.lineHeight(pages.font(9)) * 2 - above - 1.5 * row);
        pages.table({QStringLiteral("Month by month"), {{{QStringLiteral("Name")}, columns}}, columns, 8,
                     RowLook::Plain, 3, [](int i) { return PrintRow{{QStringLiteral("Row %1").arg(i + 1)}}; }});
    }
    QCOMPARE(printer.pages.size(), 2);
    QCOMPARE(printer.pages[0], (QStringList{"Before the table", "Footer", "Page 1"}));
    QCOMPARE(printer.pages[1],
             (QStringList{"Month by month", "Name", "Row 1", "Row 2", "Row 3", "Footer", "Page 2"}));
}

void PrintPagesTest::paperFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("paper");  // QPageSize::PageSizeId
    QTest::addColumn<QSizeF>("points");
    const QSizeF letter(612, 792);  // 8.5 by 11 inches
    const QSizeF a4(595, 842);      // 210 by 297 mm, to the point
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << int(QPageSize::Letter) << letter;
    QTest::newRow("Canada, in French") << QLocale(QLocale::French, QLocale::Canada) << int(QPageSize::Letter) << letter;
    QTest::newRow("Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << int(QPageSize::Letter) << letter;
    QTest::newRow("Philippines") << QLocale(QLocale::English, QLocale::Philippines) << int(QPageSize::Letter) << letter;
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(QPageSize::A4) << a4;
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << int(QPageSize::A4) << a4;
    QTest::newRow("Australia") << QLocale(QLocale::English, QLocale::Australia) << int(QPageSize::A4) << a4;
    QTest::newRow("C") << QLocale::c() << int(QPageSize::A4) << a4;
}

void PrintPagesTest::paperFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, paper);
    QFETCH(QSizeF, points);
    QCOMPARE(int(LocalePaper(locale).id()), paper);

    // A PDF file has no paper of its own: the locale's, half an inch in from every edge.
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath(QStringLiteral("paper.pdf")));
    writer.setPageSize(QPageSize(QPageSize::A3));
    writer.setPageOrientation(QPageLayout::Landscape);
    SetUpHomePaper(writer, false, locale);
    const QPageLayout layout = writer.pageLayout();
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.fullRect(QPageLayout::Point).size(), points);
    QCOMPARE(layout.margins(QPageLayout::Point), QMarginsF(36, 36, 36, 36));
    QCOMPARE(layout.paintRect(QPageLayout::Point).size(), points - QSizeF(72, 72));
}

QTEST_MAIN(PrintPagesTest)
#include "tst_printpages.moc"
