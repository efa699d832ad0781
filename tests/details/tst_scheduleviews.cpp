// The Details window's schedule table and balance chart on the lesson card ($2,100.00 at 17.9%,
// first payment $53.00): the first year equals Chapter 3's printed tables (typed out here), the
// subtotal rows add the year up, and the chart's readout and marker follow the keyboard and the
// pointer, its lines follow its size, and it shows the focus mark while it has the keyboard.

#include "details/BalanceChart.h"
#include "details/ScheduleModel.h"
#include "details/ThreeYearPanel.h"
#include "engine/PayoffSchedule.h"
#include "support/PixelCounts.h"

#include <QImage>
#include <QTest>

using namespace quenlow;
using namespace quenlow::test;

Q_DECLARE_METATYPE(quenlow::PaymentMode)

namespace {

PayoffInputs lessonCard(PaymentMode mode)
{
    return { .Apr = 17.9, .Balance = 2100.00, .FirstPayment = 53.00, .Mode = mode, .Extra = 0 };
}

// Chapter 3's tables: balance, payment, interest, principal, new balance for months 1 to 12.
using PrintedYear = QList<QStringList>;
const PrintedYear MinimumPaymentsYear {
    { "$2,100.00", "$53.00", "$31.33", "$21.67", "$2,078.33" },
    { "$2,078.33", "$52.00", "$31.00", "$21.00", "$2,057.33" },
    { "$2,057.33", "$52.00", "$30.69", "$21.31", "$2,036.02" },
    { "$2,036.02", "$51.00", "$30.37", "$20.63", "$2,015.39" },
    { "$2,015.39", "$51.00", "$30.06", "$20.94", "$1,994.45" },
    { "$1,994.45", "$50.00", "$29.75", "$20.25", "$1,974.20" },
    { "$1,974.20", "$50.00", "$29.45", "$20.55", "$1,953.65" },
    { "$1,953.65", "$49.00", "$29.14", "$19.86", "$1,933.79" },
    { "$1,933.79", "$49.00", "$28.85", "$20.15", "$1,913.64" },
    { "$1,913.64", "$48.00", "$28.55", "$19.45", "$1,894.19" },
    { "$1,894.19", "$48.00", "$28.26", "$19.74", "$1,874.45" },
    { "$1,874.45", "$47.00", "$27.96", "$19.04", "$1,855.41" },
};
const PrintedYear ConstantPaymentsYear {
    { "$2,100.00", "$53.00", "$31.33", "$21.67", "$2,078.33" },
    { "$2,078.33", "$53.00", "$31.00", "$22.00", "$2,056.33" },
    { "$2,056.33", "$53.00", "$30.67", "$22.33", "$2,034.00" },
    { "$2,034.00", "$53.00", "$30.34", "$22.66", "$2,011.34" },
    { "$2,011.34", "$53.00", "$30.00", "$23.00", "$1,988.34" },
    { "$1,988.34", "$53.00", "$29.66", "$23.34", "$1,965.00" },
    { "$1,965.00", "$53.00", "$29.31", "$23.69", "$1,941.31" },
    { "$1,941.31", "$53.00", "$28.96", "$24.04", "$1,917.27" },
    { "$1,917.27", "$53.00", "$28.60", "$24.40", "$1,892.87" },
    { "$1,892.87", "$53.00", "$28.24", "$24.76", "$1,868.11" },
    { "$1,868.11", "$53.00", "$27.87", "$25.13", "$1,842.98" },
    { "$1,842.98", "$53.00", "$27.49", "$25.51", "$1,817.47" },
};

QStringList rowText(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

// Whether two pictures of the same size differ only around pixel column `x`: a month marker
// there (its line and its dots of radius 4, with their anti-aliased edges) and nothing else.
bool changedOnlyAround(const QImage& before, const QImage& after, double x)
{
    int first = -1, last = -1;
    for (int column = 0; column < before.width(); ++column)
        for (int y = 0; y < before.height(); ++y)
            if (before.pixel(column, y) != after.pixel(column, y)) {
                if (first < 0)
                    first = column;
                last = column;
                break;
            }
    return first >= 0 && first <= x && x <= last + 1 && first >= x - 6 && last <= x + 6;
}

} // namespace

class ScheduleViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstYearIsChapter3sTable_data();
    void firstYearIsChapter3sTable();
    void lastYearIsCutShortAndTheTotalRowAddsEverything_data();
    void lastYearIsCutShortAndTheTotalRowAddsEverything();
    void twoRunsSideBySide();
    void chartReadoutFollowsTheKeys();
    void chartFollowsThePointerTheSizeAndTheFocus();
    void threeYearWordsForEachCase();
};

void ScheduleViewsTest::firstYearIsChapter3sTable_data()
{
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<PrintedYear>("year");
    QTest::addColumn<QStringList>("subtotal");
    // Chapter 3's totals row, and the balance the year ends on.
    QTest::newRow("credit card, minimum payments")
        << PaymentMode::Declining << MinimumPaymentsYear
        << QStringList { "Year 1", "", "$600.00", "$355.41", "$244.59", "$1,855.41" };
    QTest::newRow("loan, constant payments") << PaymentMode::Constant << ConstantPaymentsYear
                                             << QStringList { "Year 1", "", "$636.00", "$353.47", "$282.53", "$1,817.47" };
}

void ScheduleViewsTest::firstYearIsChapter3sTable()
{
    QFETCH(PaymentMode, mode);
    QFETCH(PrintedYear, year);
    QFETCH(QStringList, subtotal);
    const PayoffSchedule schedule = BuildSchedule(lessonCard(mode));
    const ScheduleModel model({ { &schedule, QString() } });
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Payment"));
    for (int month = 1; month <= 12; ++month) {
        QCOMPARE(model.rowKind(month - 1), ScheduleModel::RowKind::Month);
        QCOMPARE(rowText(model, month - 1), QStringList { QString::number(month) } + year[month - 1]);
    }
    QCOMPARE(model.rowKind(12), ScheduleModel::RowKind::YearSubtotal);
    QCOMPARE(rowText(model, 12), subtotal);
    QCOMPARE(rowText(model, 13).first(), QStringLiteral("13"));
}

void ScheduleViewsTest::lastYearIsCutShortAndTheTotalRowAddsEverything_data()
{
    QTest::addColumn<PaymentMode>("mode");
    QTest::addColumn<int>("months");
    QTest::addColumn<QStringList>("total");
    // The lessons' totals: 183 payments, $2,487.89 interest, $4,587.89 paid; the loan 61,
    // $1,100.63 and $3,200.63.
    QTest::newRow("credit card") << PaymentMode::Declining << 183
                                 << QStringList { "Total", "183 payments", "$4,587.89", "$2,487.89", "$2,100.00", "$0.00" };
    QTest::newRow("loan") << PaymentMode::Constant << 61
                          << QStringList { "Total", "61 payments", "$3,200.63", "$1,100.63", "$2,100.00", "$0.00" };
}

void ScheduleViewsTest::lastYearIsCutShortAndTheTotalRowAddsEverything()
{
    QFETCH(PaymentMode, mode);
    QFETCH(int, months);
    QFETCH(QStringList, total);
    const PayoffSchedule schedule = BuildSchedule(lessonCard(mode));
    const ScheduleModel model({ { &schedule, QString() } });
    const int years = (months + 11) / 12;
    QCOMPARE(model.rowCount(), months + years + 1);
    const int last = model.rowCount() - 1;
    QCOMPARE(model.rowKind(last), ScheduleModel::RowKind::Total);
    QCOMPARE(rowText(model, last), total);
    // The partial last year: its months, then its subtotal.
    QCOMPARE(model.rowKind(last - 1), ScheduleModel::RowKind::YearSubtotal);
    QCOMPARE(rowText(model, last - 1).first(), QStringLiteral("Year %1").arg(years));
    QCOMPARE(rowText(model, last - 2).first(), QString::number(months));
    QCOMPARE(rowText(model, last - 1).last(), QStringLiteral("$0.00"));
}

void ScheduleViewsTest::twoRunsSideBySide()
{
    // The lesson card the loan way, without and with $5 extra: 61 and 53 payments.
    const PayoffSchedule without = BuildSchedule(lessonCard(PaymentMode::Constant));
    PayoffInputs extra = lessonCard(PaymentMode::Constant);
    extra.Extra = 5;
    const PayoffSchedule with = BuildSchedule(extra);
    const ScheduleModel model({ { &without, QStringLiteral("without extra") }, { &with, QStringLiteral("with $5 extra") } });
    QCOMPARE(model.columnCount(), 11);
    QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("Payment\nwith $5 extra"));
    QCOMPARE(rowText(model, 0),
        (QStringList { "1", "$2,100.00", "$53.00", "$31.33", "$21.67", "$2,078.33", "$2,100.00", "$58.00", "$31.33",
            "$26.67", "$2,073.33" }));
    // Month 55: the run with extra has ended and leaves its cells empty.
    const int month55 = 54 + 4;  // four year subtotals come before it
    QCOMPARE(rowText(model, month55).first(), QStringLiteral("55"));
    QCOMPARE(rowText(model, month55).mid(6), (QStringList { "", "", "", "", "" }));
    const QStringList total = rowText(model, model.rowCount() - 1);
    QCOMPARE(total.mid(1, 3), (QStringList { "61 payments", "$3,200.63", "$1,100.63" }));
    QCOMPARE(total.mid(6, 3), (QStringList { "53 payments", "$3,042.66", "$942.66" }));
}

void ScheduleViewsTest::chartReadoutFollowsTheKeys()
{
    const PayoffSchedule minimum = BuildSchedule(lessonCard(PaymentMode::Declining));
    const PayoffSchedule constant = BuildSchedule(lessonCard(PaymentMode::Constant));
    BalanceChart chart({ { "Minimum payments", Qt::red, &minimum }, { "Paying $53.00", Qt::green, &constant } });
    chart.resize(640, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.lastMonth(), 183);

    chart.setFocus();
    QCOMPARE(chart.month(), 1);
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.month(), 2);
    // After two payments: $2,057.33 owed, $31.33 + $31.00 of interest paid.
    QCOMPARE(chart.readout(),
        QStringLiteral("Month 2 (year 1)\n"
                       "Minimum payments: balance $2,057.33, interest paid so far $62.33\n"
                       "Paying $53.00: balance $2,056.33, interest paid so far $62.33"));
    QCOMPARE(chart.accessibleDescription(), chart.readout());
    QTest::keyClick(&chart, Qt::Key_Left);
    QTest::keyClick(&chart, Qt::Key_Left);
    QCOMPARE(chart.month(), 1);
    QTest::keyClick(&chart, Qt::Key_End);
    QCOMPARE(chart.month(), 183);
    QVERIFY(chart.readout().contains(QStringLiteral("Paying $53.00: paid off in month 61, interest paid $1,100.63")));
    QVERIFY(chart.readout().contains(QStringLiteral("Minimum payments: balance $0.00, interest paid so far $2,487.89")));
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.month(), 183);
}

void ScheduleViewsTest::chartFollowsThePointerTheSizeAndTheFocus()
{
    const PayoffSchedule minimum = BuildSchedule(lessonCard(PaymentMode::Declining));
    BalanceChart chart({ { "Minimum payments", Qt::red, &minimum } });
    chart.setFocusPolicy(Qt::NoFocus);  // the pointer alone first: no focus mark, no month picked
    chart.resize(640, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QImage plain = chart.grab().toImage();

    // The plot runs from x = 78 to 624: the far right is the last month, the far left the first.
    QTest::mouseMove(&chart, QPoint(chart.width() - 17, 150));
    QCOMPARE(chart.month(), 183);
    QVERIFY(changedOnlyAround(plain, chart.grab().toImage(), 624.0));
    QTest::mouseMove(&chart, QPoint(78, 150));
    QCOMPARE(chart.month(), 1);
    // Month 1 of 183: 78 + 546 / 183.
    QVERIFY(changedOnlyAround(plain, chart.grab().toImage(), 80.98));

    // A new size draws the lines anew: the plot's frame (a line anti-aliased across two pixel
    // columns) now ends at x = 500 - 16 - 1, where the old picture had the plot's inside.
    chart.resize(500, 260);
    const QImage smaller = chart.grab().toImage();
    QCOMPARE(smaller.size(), QSize(500, 260));
    for (int y : { 60, 120, 200 }) {
        QVERIFY2(qGray(smaller.pixel(482, y)) < 160 && qGray(smaller.pixel(483, y)) < 160, qPrintable(QString::number(y)));
        QCOMPARE(smaller.pixelColor(484, y), QColor(Qt::white));
    }

    // The toolkit's focus mark: a dotted line along the edges while the chart has the keyboard.
    chart.setFocusPolicy(Qt::StrongFocus);
    chart.setFocus();
    QVERIFY(chart.hasFocus());
    QVERIFY(darkPixelsInRow(chart.grab().toImage(), 0) > 100);
    chart.clearFocus();
    QCOMPARE(darkPixelsInRow(chart.grab().toImage(), 0), 0);
}

void ScheduleViewsTest::threeYearWordsForEachCase()
{
    // Both lines: 15 years and $4,588 against $76 a month for 3 years, $2,729 in all.
    ThreeYearBox both { ThreeYearCase::BothLines, false, 15, 4588, 76, 2729, 1859 };
    ThreeYearTexts texts = threeYearTexts(both, 17.9);
    QCOMPARE((QStringList { texts.minimumPay, texts.minimumTime, texts.minimumTotal }),
        (QStringList { "Only the minimum payment", "15 years", "$4,588" }));
    QCOMPARE((QStringList { texts.threeYearPay, texts.threeYearTime, texts.threeYearTotal }),
        (QStringList { "$76", "3 years", "$2,729 (Savings = $1,859)" }));

    // Three years or less: the minimum line alone, a time under two years in months.
    const ThreeYearBox minimumOnly { ThreeYearCase::MinimumOnly, true, 1, 1000, 0, 0, 0 };
    texts = threeYearTexts(minimumOnly, 0.0);
    QCOMPARE(texts.minimumTime, QStringLiteral("1 month"));
    QVERIFY(texts.threeYearPay.isEmpty() && texts.threeYearTotal.isEmpty());
    QVERIFY(texts.footnote.contains(QStringLiteral("monthly rate of 0%")));
    QVERIFY(texts.warning.startsWith(QStringLiteral("Minimum Payment Warning: If you make only the minimum payment")));

    // A balance the minimum never pays off: no lines, the warning says so.
    texts = threeYearTexts(ThreeYearBox {}, 17.9);
    QVERIFY(texts.minimumPay.isEmpty());
    QVERIFY(texts.warning.contains(QStringLiteral("you will never pay off the balance")));
    QVERIFY(texts.footnote.startsWith(QStringLiteral("If you pay more than the minimum each month")));

    // The rate as the engine rounds it: 19.8% is 1.65% a month.
    QVERIFY(threeYearTexts(both, 19.8).footnote.contains(QStringLiteral("monthly rate of 1.65%,")));
}

QTEST_MAIN(ScheduleViewsTest)
#include "tst_scheduleviews.moc"
