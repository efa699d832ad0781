// The result panels of both calculators as the user sees them: the captions of a panel's
// column start at one x, " Total Payments " too, though it keeps its blanks; and Chapter 7's
// gauges show "0%" in yellow on navy before any run (Chapter 2's keeps black on white).

#include "lessons/Chapt02.h"
#include "lessons/Chapt07.h"
#include "support/CalculatorFixture.h"
#include "support/PixelCounts.h"

#include <QImage>
#include <QLabel>
#include <QTest>

using namespace quenlow;
using namespace quenlow::test;

namespace {

struct Chapter2Page : test::CalculatorFixture<TermsChapter> {
    Chapter2Page() : CalculatorFixture(8, "BtnGoFigure") { }
};
struct Chapter7Page : test::CalculatorFixture<ExtraPaymentChapter> {
    Chapter7Page() : CalculatorFixture(5, "BtnCalculate") { }
};

QLabel* captionOn(QWidget* panel, const QString& text)
{
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == text)
            return label;
    qFatal("no caption \"%s\" on %s", qPrintable(text), qPrintable(panel->objectName()));
}

// The panel x of the first column of white letter pixels in the caption's rows.
int firstLetterX(QWidget* panel, const QLabel* caption)
{
    const QImage image = panel->grab().toImage();
    for (int x = 2; x < image.width(); ++x) // past the panel's bevel
        for (int y = caption->y(); y < caption->y() + caption->height(); ++y)
            if (qGray(image.pixel(x, y)) > 200)
                return x;
    return -1;
}

const QStringList ColumnCaptions { QStringLiteral("Payoff Time"), QStringLiteral(" Total Payments "),
    QStringLiteral("Interest Paid "), QStringLiteral("Money Paid ") };

void checkColumnLinesUp(QWidget* panel)
{
    const int expected = firstLetterX(panel, captionOn(panel, QStringLiteral("Interest Paid ")));
    QVERIFY(expected > 0);
    for (const QString& text : ColumnCaptions) {
        const QLabel* caption = captionOn(panel, text);
        QCOMPARE(caption->x(), captionOn(panel, QStringLiteral("Interest Paid "))->x());
        const int x = firstLetterX(panel, caption);
        QVERIFY2(qAbs(x - expected) <= 1, qPrintable(QStringLiteral("\"%1\" starts at %2, the column at %3")
                                                          .arg(text).arg(x).arg(expected)));
    }
}

// Letter pixels that read as yellow: full red and green, next to no blue.
int yellowish(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80 ? 1 : 0;
        }
    return count;
}

// Near-black letter pixels inside the gauge's well (its dark bevel line excluded).
int blackish(const QImage& image)
{
    int count = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            count += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
    return count;
}

} // namespace

class ResultPanelsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chapter2CaptionsLineUp();
    void chapter7CaptionsLineUp();
    void gaugesAtZero();
};

void ResultPanelsTest::chapter2CaptionsLineUp()
{
    Chapter2Page page;
    checkColumnLinesUp(page.get("StdPanel"));
}

void ResultPanelsTest::chapter7CaptionsLineUp()
{
    Chapter7Page page;
    checkColumnLinesUp(page.get("Panel3"));
    checkColumnLinesUp(page.get("StdPanel"));
}

void ResultPanelsTest::gaugesAtZero()
{
    constexpr QRgb Midnight = 0x000040;
    constexpr QRgb Black = 0x000000;
    Chapter7Page seven;
    for (const char* name : { "Gauge1", "Gauge2" }) {
        const QImage image = seven.get(name)->grab().toImage();
        QCOMPARE(seven.gauge(name), 0);
        QVERIFY2(yellowish(image) > 10, name);
        QVERIFY2(countOf(image, Midnight) > 10, name);
        QCOMPARE(countOf(image, Black), 0);
    }
    Chapter2Page two;
    const QImage image = two.get("Gauge")->grab().toImage();
    QVERIFY(blackish(image) > 10);
    QCOMPARE(yellowish(image), 0);
}

QTEST_MAIN(ResultPanelsTest)
#include "tst_resultpanels.moc"
