// The planner window on the screen it opens on. The suite runs on a 1024x768 screen at scale 1
// and on a 1280x800 screen at scale 2 (QT_SCALE_FACTOR=2, 640x400 logical pixels): at its
// smallest the window and its frame fit that screen with Close, Print and Undo on it, and it
// opens inside the screen also when the size remembered is larger. The opening geometry is
// worked out against given available areas; and the file dialogs show their columns whole.

#include "planner/PlannerFit.h"
#include "platform/QtPlatform.h"
#include "ScratchPlanner.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

using namespace quenlow;
using test::ScratchPlanner;

namespace {

// The screen the suite is run on, in device pixels, as its configuration file gives it.
QSize deviceScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
}

// The screens the window is made for: 1024x768 at scale 1, 1280x800 at scale 2.
QSize targetScreen()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio() > 1.5 ? QSize(1280, 800) : QSize(1024, 768);
}

}  // namespace

class TestPlannerFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void openingGeometry_data();
    void openingGeometry();
    void smallestSizeFitsTheScreen();
    void opensInsideTheScreen_data();
    void opensInsideTheScreen();
    void fileDialogShowsItsColumns();
};

void TestPlannerFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QuenlowTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_plannerfit"));
    // Run on the screen it is meant for, or the sizes below prove nothing.
    QCOMPARE(deviceScreen(), targetScreen());
}

void TestPlannerFit::init()
{
    QSettings().clear();
}

void TestPlannerFit::openingGeometry_data()
{
    // The frame allowance is 16 wide (8 a side) and 48 high (a 40-pixel title bar, 8 below).
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected");
    // 1040x760 does not fit 1008x692: the window takes all of it, its frame the whole area.
    QTest::newRow("first time, 1024x768 with a panel")
        << QRect() << QRect(0, 0, 1024, 740) << QSize(480, 300) << QRect(8, 40, 1008, 692);
    // Frame 1056x808 centred on (959, 524): left 959 - 1055/2 = 432, top 524 - 807/2 = 121.
    QTest::newRow("first time, large screen")
        << QRect() << QRect(0, 0, 1920, 1050) << QSize(480, 300) << QRect(440, 161, 1040, 760);
    // The same on a second screen beside the first: centre (2559, 511), frame at (2032, 108).
    QTest::newRow("first time, second screen")
        << QRect() << QRect(1920, 0, 1280, 1024) << QSize(480, 300) << QRect(2040, 148, 1040, 760);
    QTest::newRow("remembered, fits: kept")
        << QRect(200, 150, 900, 650) << QRect(0, 0, 1920, 1050) << QSize(480, 300) << QRect(200, 150, 900, 650);
    // 1600x1200 on 1280x770 becomes 1264x722, its frame moved to the corner.
    QTest::newRow("remembered larger than the screen")
        << QRect(100, 100, 1600, 1200) << QRect(0, 0, 1280, 770) << QSize(480, 300) << QRect(8, 40, 1264, 722);
    // Its frame (1492, 160) to (2307, 807) moved left to end at 1279: left 1280 - 816 = 464.
    QTest::newRow("remembered off the right edge")
        << QRect(1500, 200, 800, 600) << QRect(0, 0, 1280, 1024) << QSize(480, 300) << QRect(472, 200, 800, 600);
    QTest::newRow("remembered above the top")
        << QRect(100, -300, 800, 600) << QRect(0, 0, 1280, 1024) << QSize(480, 300) << QRect(100, 40, 800, 600);
    // Never smaller than its minimum: the title bar stays on the screen.
    QTest::newRow("screen smaller than the minimum")
        << QRect() << QRect(0, 0, 400, 300) << QSize(480, 300) << QRect(8, 40, 480, 300);
}

void TestPlannerFit::openingGeometry()
{
    QFETCH(QRect, remembered);
    QFETCH(QRect, available);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    QCOMPARE(PlannerOpeningGeometry(remembered, available, minimum), expected);
}

void TestPlannerFit::smallestSizeFitsTheScreen()
{
    ScratchPlanner p;
    PlannerWindow& window = p.open();
    const qreal scale = window.devicePixelRatio();
    const QSize smallest = window.minimumSize();
    // The window and its frame, in the screen's own pixels.
    const QSize onScreen = ((QSizeF(smallest) + QSizeF(PlannerFrameAllowance)) * scale).toSize();
    QVERIFY2(onScreen.width() <= targetScreen().width() && onScreen.height() <= targetScreen().height(),
        qPrintable(QStringLiteral("%1x%2 with its frame").arg(onScreen.width()).arg(onScreen.height())));

    window.resize(smallest);
    QApplication::processEvents();
    QCOMPARE(window.size(), smallest);
    // The buttons of the bottom row are whole inside the window...
    for (const char* name : { "BtnUndo", "BtnRedo", "BtnPrintPlan", "BtnExportSchedule", "BtnClose" }) {
        QWidget* button = p.get(name);
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        QVERIFY2(window.rect().contains(place), name);
        // The caption clear of the two rings of the bevel on each side.
        auto* push = static_cast<QPushButton*>(button);
        QString caption = push->text();
        caption.remove(QLatin1Char('&'));
        QVERIFY2(button->width() >= push->fontMetrics().horizontalAdvance(caption) + 2 * 2 * 2, name);
    }
    // ... and the rest of the plan is reached by scrolling.
    auto* scroll = p.get<QScrollArea>("PlannerScroll");
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QWidget* results = p.get("PlanResults");
    scroll->ensureWidgetVisible(results);
    QApplication::processEvents();
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
}

void TestPlannerFit::opensInsideTheScreen_data()
{
    QTest::addColumn<QSize>("remembered");
    QTest::newRow("first time") << QSize();
    QTest::newRow("remembered larger than the screen") << QSize(3000, 2000);
    QTest::newRow("remembered small") << QSize(500, 320);
}

void TestPlannerFit::opensInsideTheScreen()
{
    QFETCH(QSize, remembered);
    if (remembered.isValid()) {
        ScratchPlanner earlier;
        PlannerWindow& window = earlier.open();
        window.resize(remembered.expandedTo(window.minimumSize()));
        window.move(40, 40);
        QApplication::processEvents();
        window.close();
    }
    ScratchPlanner p;
    PlannerWindow& window = p.open();
    QApplication::processEvents();
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
        qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                       .arg(window.frameGeometry().x())
                       .arg(window.frameGeometry().y())
                       .arg(window.frameGeometry().width())
                       .arg(window.frameGeometry().height())));
    // On 1024x768 the whole plan shows at the size the window opens at; only smaller screens scroll.
    auto* scroll = p.get<QScrollArea>("PlannerScroll");
    if (!remembered.isValid() && targetScreen() == QSize(1024, 768)) {
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    }
    // "How the plan works" (F1) opens inside the screen too.
    window.showExplanations();
    auto* explanations = p.get<QWidget>("PlanExplanations");
    QVERIFY(QTest::qWaitForWindowExposed(explanations));
    const QSize explained = explanations->frameGeometry().size();
    QVERIFY2(explained.width() <= available.width() && explained.height() <= available.height(),
        qPrintable(QStringLiteral("%1x%2").arg(explained.width()).arg(explained.height())));
    explanations->close();
    if (remembered.isValid() && remembered.width() < available.width() - PlannerFrameAllowance.width()
        && remembered.height() < available.height() - PlannerFrameAllowance.height())
        QCOMPARE(window.size(), remembered.expandedTo(window.minimumSize()));
}

void TestPlannerFit::fileDialogShowsItsColumns()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("My plan debts.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Name,APR,Balance,Monthly payment\r\n");
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Import debts from CSV"), folder.path(), QStringLiteral("CSV files (*.csv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    sizeFileDialog(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    QVERIFY(dialog.frameGeometry().width() <= dialog.screen()->availableGeometry().width());

    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(details && details->isVisible());
    QTRY_COMPARE(details->model()->rowCount(details->rootIndex()), 1);
    const QHeaderView* header = details->header();
    QCOMPARE(header->count(), 4);  // Name, Size, Type, Date Modified
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString title = details->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <= details->viewport()->width(),
            qPrintable(title + QStringLiteral(" is cut off at the right")));
        QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(title), qPrintable(title));
    }
    QVERIFY(header->sectionSize(0) >= details->fontMetrics().horizontalAdvance(QStringLiteral("My plan debts.csv")));
}

QTEST_MAIN(TestPlannerFit)
#include "tst_plannerfit.moc"
