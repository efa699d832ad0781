// The progress gauge: a sunken well whose four edges show on a white page as on a coloured
// panel, and the percentage in the colours the calculators give it: black over the empty part
// and white over the navy bar by default; yellow over both parts, ringed in navy where it lies
// on white, when a halo is given (Chapter 7's "0%" reads yellow bold on navy).

#include "support/PixelCounts.h"
#include "toolkit/Gauge.h"

#include <QImage>
#include <QTest>
#include <QWidget>

using namespace quenlow;
using namespace quenlow::test;

namespace {

// The colours, typed out.
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb Navy = 0x000080;
constexpr QRgb Midnight = 0x000040;
constexpr QRgb Yellow = 0xFFFF00;
constexpr QRgb EdgeGrey = 0x808080;
constexpr QRgb DarkRing = 0x404040;
constexpr QRgb LightRing = 0xDFDFDF;

constexpr QSize GaugeSize { 200, 18 };

// Pixels within `tolerance` of `colour` on every channel: letters drawn with smoothing have few
// pixels of exactly their colour, and how many depends on the font the machine has.
int countNear(const QImage& image, const QRect& area, QRgb colour, int tolerance)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qAbs(qRed(p) - qRed(colour)) <= tolerance && qAbs(qGreen(p) - qGreen(colour)) <= tolerance
                    && qAbs(qBlue(p) - qBlue(colour)) <= tolerance
                ? 1
                : 0;
        }
    return count;
}

// A gauge on a white page, as Chapter 7 places its two.
struct GaugeOnPage {
    QWidget page;
    Gauge* gauge = new Gauge(&page);

    GaugeOnPage()
    {
        page.setAutoFillBackground(true);
        QPalette white = page.palette();
        white.setColor(QPalette::Window, Qt::white);
        page.setPalette(white);
        page.resize(240, 40);
        gauge->setGeometry(QRect(QPoint(20, 10), GaugeSize));
    }

    QImage picture() const { return gauge->grab().toImage(); }
};

// The middle of the gauge, where the percentage stands.
const QRect TextArea(GaugeSize.width() / 2 - 20, 3, 40, GaugeSize.height() - 6);

} // namespace

class GaugeTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allFourEdgesShow_data();
    void allFourEdgesShow();
    void percentageColours_data();
    void percentageColours();
    void barFillsItsShare();
};

void GaugeTest::allFourEdgesShow_data()
{
    QTest::addColumn<int>("progress");
    QTest::newRow("empty") << 0;
    QTest::newRow("half way") << 50;
    QTest::newRow("full") << 100;
}

void GaugeTest::allFourEdgesShow()
{
    QFETCH(int, progress);
    GaugeOnPage fixture;
    fixture.gauge->setProgress(progress);
    const QImage image = fixture.picture();
    const int right = GaugeSize.width() - 1;
    const int bottom = GaugeSize.height() - 1;

    // The outer line, grey on every side: not white, so the right and bottom edges show on
    // the white page.
    for (int y = 0; y <= bottom; ++y) {
        QCOMPARE(pixel(image, 0, y), EdgeGrey);
        QCOMPARE(pixel(image, right, y), EdgeGrey);
    }
    for (int x = 0; x <= right; ++x) {
        QCOMPARE(pixel(image, x, 0), EdgeGrey);
        QCOMPARE(pixel(image, x, bottom), EdgeGrey);
    }
    // Inside it the well is sunken: dark above and left, light below and right.
    QCOMPARE(pixel(image, 1, bottom / 2), DarkRing);
    QCOMPARE(pixel(image, 60, 1), DarkRing);
    QCOMPARE(pixel(image, right - 1, bottom / 2), LightRing);
    QCOMPARE(pixel(image, 60, bottom - 1), LightRing);
}

void GaugeTest::percentageColours_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("ringed");
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<QRgb>("around");
    QTest::addColumn<QRgb>("absent");

    // Chapter 2's gauge keeps the default colours.
    QTest::newRow("default, 0%: black on white") << 0 << false << Black << White << Yellow;
    QTest::newRow("default, 100%: white on navy") << 100 << false << White << Navy << Black;
    // Chapter 7's: yellow on a navy bar, and on the white part ringed in the same navy.
    QTest::newRow("ringed, 0%: yellow ringed in navy") << 0 << true << Yellow << Midnight << Black;
    QTest::newRow("ringed, 100%: yellow on navy") << 100 << true << Yellow << Midnight << Black;
}

void GaugeTest::percentageColours()
{
    QFETCH(int, progress);
    QFETCH(bool, ringed);
    QFETCH(QRgb, ink);
    QFETCH(QRgb, around);
    QFETCH(QRgb, absent);

    GaugeOnPage fixture;
    if (ringed)
        fixture.gauge->setBarColors(QColor(Midnight), QColor(Yellow), QColor(Midnight));
    fixture.gauge->setProgress(progress);
    const QImage image = fixture.picture();

    QVERIFY2(countNear(image, TextArea, ink, 60) >= 10, "the letters are drawn in their colour");
    QVERIFY2(countOf(image, TextArea, around) >= 10, "with their ground or ring round them");
    QCOMPARE(countNear(image, TextArea, absent, 30), 0);
}

void GaugeTest::barFillsItsShare()
{
    GaugeOnPage fixture;
    fixture.gauge->setProgress(50);
    const QImage image = fixture.picture();
    // Left of the text the bar is navy, right of it the well is white.
    QCOMPARE(pixel(image, 20, GaugeSize.height() / 2), Navy);
    QCOMPARE(pixel(image, GaugeSize.width() - 20, GaugeSize.height() / 2), White);
}

QTEST_MAIN(GaugeTest)
#include "tst_gauge.moc"
