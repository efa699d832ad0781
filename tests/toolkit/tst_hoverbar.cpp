// Hover bars: the mouse moving over a shown bar reports it, a hidden bar or one merely
// appearing under a resting pointer does not; Tab and the arrow keys walk the shown bars of one
// graph and report each; showing or hiding a set follows its first bar only.

#include "toolkit/HoverBar.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quenlow;

namespace {

// A graph 200 x 150 on a shown window with a focusable button before it, its background
// under four bars at x = 20, 60, 100, 140.
struct Graph {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* before = new QWidget(window.get());
    QWidget* graph = new QWidget(window.get());
    HoverBackground* background = nullptr;
    std::array<HoverBar*, 4> bars {};

    Graph()
    {
        window->resize(220, 200);
        before->setFocusPolicy(Qt::StrongFocus);
        before->setGeometry(0, 0, 10, 10);
        graph->setGeometry(10, 20, 200, 150);
        background = new HoverBackground(graph);
        const char* names[] = { "A", "B", "C", "D" };
        for (int i = 0; i < 4; ++i)
            bars[std::size_t(i)] = new HoverBar(graph, { names[i], QRect(20 + 40 * i, 50, 11, 100), 0x008080 },
                QStringLiteral("value %1").arg(i + 1));
    }
    bool show()
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        QTest::mouseMove(window.get(), QPoint(1, 190));
        return true;
    }
    QStringList reported(const QSignalSpy& spy) const
    {
        QStringList names;
        for (const QList<QVariant>& signal : spy)
            names << signal.at(0).value<HoverBar*>()->objectName();
        return names;
    }
};

} // namespace

class HoverBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mouseOverBarsAndBackground();
    void hiddenOrMerelyAppearingBarsStaySilent();
    void keyboardWalksTheShownBars();
    void setsFollowTheirFirstBar();
    void hidingTheFocusedBarDropsTheFocus();
};

void HoverBarTest::mouseOverBarsAndBackground()
{
    Graph g;
    QVERIFY(g.show());
    QSignalSpy hovered(g.bars[1], &HoverBar::hovered);
    QSignalSpy cleared(g.background, &HoverBackground::moved);
    QTest::mouseMove(g.bars[1], QPoint(5, 10));
    QTest::mouseMove(g.bars[1], QPoint(5, 60));
    QCOMPARE(hovered.count(), 2);
    QCOMPARE(cleared.count(), 0);
    QTest::mouseMove(g.graph, QPoint(100, 20));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(g.bars[1]->readout(), QStringLiteral("value 2"));
    QCOMPARE(g.bars[1]->color(), QColor(0x00, 0x80, 0x80));
    QVERIFY(g.bars[1]->accessibleName().contains(QStringLiteral("value 2")));
}

void HoverBarTest::hiddenOrMerelyAppearingBarsStaySilent()
{
    Graph g;
    QVERIFY(g.show());
    QSignalSpy hovered(g.bars[2], &HoverBar::hovered);
    QSignalSpy cleared(g.background, &HoverBackground::moved);
    g.bars[2]->hide();
    QTest::mouseMove(g.graph, g.bars[2]->geometry().center());
    QCOMPARE(hovered.count(), 0);
    QCOMPARE(cleared.count(), 1);

    // Shown under the resting pointer: nothing until the pointer moves.
    g.bars[2]->show();
    QCoreApplication::processEvents();
    QCOMPARE(hovered.count(), 0);
    QTest::mouseMove(g.graph, g.bars[2]->geometry().center() + QPoint(1, 1));
    QCOMPARE(hovered.count(), 1);
}

void HoverBarTest::keyboardWalksTheShownBars()
{
    Graph g;
    QVERIFY(g.show());
    g.bars[1]->hide();
    QSignalSpy focusedA(g.bars[0], &HoverBar::focused);
    QSignalSpy focusedC(g.bars[2], &HoverBar::focused);
    QSignalSpy focusedD(g.bars[3], &HoverBar::focused);
    g.before->setFocus();
    QTest::keyClick(g.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), g.bars[0]);
    QCOMPARE(focusedA.count(), 1);

    QTest::keyClick(g.bars[0], Qt::Key_Right); // B is hidden
    QCOMPARE(QApplication::focusWidget(), g.bars[2]);
    QTest::keyClick(g.bars[2], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), g.bars[3]);
    QTest::keyClick(g.bars[3], Qt::Key_Right); // the last bar: the focus stays
    QCOMPARE(QApplication::focusWidget(), g.bars[3]);
    QTest::keyClick(g.bars[3], Qt::Key_Up);
    QTest::keyClick(g.bars[2], Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), g.bars[0]);
    QCOMPARE(focusedA.count(), 2);
    QCOMPARE(focusedC.count(), 2);
    QCOMPARE(focusedD.count(), 1);

    // A click does not take the focus: the mouse works as on a plain picture.
    g.before->setFocus();
    QTest::mouseClick(g.bars[3], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), g.before);
}

void HoverBarTest::setsFollowTheirFirstBar()
{
    Graph g;
    QVERIFY(g.show());
    const std::span<HoverBar* const> set(g.bars.data(), 3);
    QVERIFY(setBarsVisible(set, false));
    QVERIFY(!g.bars[0]->isVisible() && !g.bars[1]->isVisible() && !g.bars[2]->isVisible());
    QVERIFY(g.bars[3]->isVisible());
    QVERIFY(!setBarsVisible(set, false));

    // The first bar decides: a set whose first bar is shown counts as shown.
    g.bars[0]->show();
    QVERIFY(!setBarsVisible(set, true));
    QVERIFY(!g.bars[1]->isVisible());
    QVERIFY(setBarsVisible(set, false));
    QVERIFY(setBarsVisible(set, true));
    QVERIFY(g.bars[1]->isVisible() && g.bars[2]->isVisible());
}

void HoverBarTest::hidingTheFocusedBarDropsTheFocus()
{
    Graph g;
    QVERIFY(g.show());
    g.bars[0]->setFocus(Qt::TabFocusReason);
    QSignalSpy focusedD(g.bars[3], &HoverBar::focused);
    const std::span<HoverBar* const> set(g.bars.data(), 3);
    QVERIFY(setBarsVisible(set, false));
    QVERIFY(!g.bars[0]->hasFocus());
    QCOMPARE(focusedD.count(), 0);
}

QTEST_MAIN(HoverBarTest)
#include "tst_hoverbar.moc"
