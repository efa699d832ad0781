// The planner teaches while it plans: each choice is explained where it is made, in plain words,
// with a link that opens the lesson page teaching it beside the planner; F1 shows them all.
// The links are checked against the lesson pages themselves (each page shows what the link
// names). Also the payments' total with the budget the pledge makes, and the window's keys: the
// result tabs from anywhere, and a mnemonic that shows on every button, radio button and tab.

#include "lessons/kit/ChapterWindow.h"
#include "planner/PlanExplanationsWindow.h"
#include "planner/PlanSession.h"
#include "planner/PlanSettingsPanel.h"
#include "support/ChapterFixture.h"
#include "ScratchPlanner.h"
#include "toolkit/LessonLink.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUndoStack>

#include <map>
#include <set>

using namespace quenlow;
using test::ScratchPlanner;

namespace {

// Every lesson page the planner was asked to open, and from which window.
struct OpenedLessons {
    std::vector<LessonPage> pages;
    std::vector<QWidget*> from;
    ScopedLessonOpener opener { [this](QWidget* window, LessonPage page) {
        from.push_back(window);
        pages.push_back(page);
    } };
};

QString plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

QLabel* explanationLine(const ScratchPlanner& p)
{
    return p.get<QLabel>("PlanExplanation");
}

// The link of the explanation line followed with the keyboard: Tab onto it, then Enter.
void followLineLink(const ScratchPlanner& p)
{
    QLabel* line = explanationLine(p);
    line->setFocus(Qt::TabFocusReason);
    QTest::keyClick(line, Qt::Key_Return);
}

// Chooses `text` in a drop-down list with the arrow keys, as a keyboard user does.
void choose(QComboBox* combo, const QString& text)
{
    combo->setFocus(Qt::TabFocusReason);
    const int target = combo->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target)
        QTest::keyClick(combo, Qt::Key_Up);
}

// The letter after the one '&' of a caption, or 0 when it has none or more than one.
QChar mnemonicOf(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1String("&&"), QString());
    const int at = int(text.indexOf(QLatin1Char('&')));
    if (at < 0 || at + 1 >= text.size() || text.indexOf(QLatin1Char('&'), at + 1) >= 0)
        return {};
    return text.at(at + 1);
}

// The letters whose underline a descender crosses at 12 pixels.
bool underlineHides(QChar letter)
{
    return QStringLiteral("gjpqy").contains(letter);
}

}  // namespace

class TestPlannerExplain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void strategyIsExplainedWhereChosen_data();
    void strategyIsExplainedWhereChosen();
    void paymentsAndPledgeAreExplainedWhereChosen_data();
    void paymentsAndPledgeAreExplainedWhereChosen();
    void withoutLessonsThereIsNoLink();
    void paymentsTotalShowsTheBudget();
    void eachLinkedPageTeachesIt_data();
    void eachLinkedPageTeachesIt();
    void f1ShowsEveryExplanation();
    void resultTabKeys_data();
    void resultTabKeys();
    void resultTabKeysWaitForResults();
    void everyButtonHasAMnemonicThatShows();
};

void TestPlannerExplain::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QuenlowTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_plannerexplain"));
}

void TestPlannerExplain::init()
{
    QSettings().clear();
}

void TestPlannerExplain::strategyIsExplainedWhereChosen_data()
{
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<QString>("paysFirst");
    QTest::addColumn<QString>("everydayName");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");
    // Chapter 8: page 3 shows the payment snowball stage by stage, page 6 sorts the cards by APR.
    QTest::newRow("highest APR") << "Annual Percentage Rate" << "highest APR first" << "\"avalanche\"" << 8 << 6;
    QTest::newRow("quick elimination") << "Quick Elimination" << "gone soonest on its own" << "" << 8 << 3;
    QTest::newRow("custom") << "Custom Arrangement" << "in the order of your list" << "" << 8 << 3;
    QTest::newRow("lowest balance") << "Lowest Balance First" << "smallest balance first" << "\"snowball\"" << 8 << 3;
    QTest::newRow("highest balance") << "Highest Balance First" << "largest balance first" << "" << 8 << 3;
    QTest::newRow("lowest payment") << "Lowest Payment First" << "smallest monthly payment" << "" << 8 << 3;
    QTest::newRow("highest payment") << "Highest Payment First" << "largest monthly payment" << "" << 8 << 3;
}

void TestPlannerExplain::strategyIsExplainedWhereChosen()
{
    QFETCH(QString, strategy);
    QFETCH(QString, paysFirst);
    QFETCH(QString, everydayName);
    QFETCH(int, chapter);
    QFETCH(int, page);
    OpenedLessons opened;
    ScratchPlanner p;
    PlannerWindow& window = p.open();
    choose(p.get<QComboBox>("ChooseStrategy"), strategy);
    QCOMPARE(window.session().plan().Strategy == PlanStrategy::HighestApr, strategy == "Annual Percentage Rate");

    const QString shown = plainText(explanationLine(p)->text());
    QVERIFY2(shown.startsWith(strategy + QLatin1Char(':')), qPrintable(shown));
    QVERIFY2(shown.contains(paysFirst), qPrintable(shown));
    QVERIFY2(shown.contains(everydayName), qPrintable(shown));
    const QString link = QStringLiteral("Chapter %1, page %2:").arg(chapter).arg(page);
    QVERIFY2(shown.contains(link), qPrintable(shown));
    // A screen reader hears the same.
    QVERIFY(explanationLine(p)->accessibleName().contains(paysFirst));

    followLineLink(p);
    QCOMPARE(opened.pages, (std::vector<LessonPage> { { chapter, page } }));
    QCOMPARE(opened.from, std::vector<QWidget*> { &window });
}

void TestPlannerExplain::paymentsAndPledgeAreExplainedWhereChosen_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("debtColumn");  // for the debts table: the column the keyboard is on
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");
    // Chapter 7 page 2 is the effect of paying more each month; Chapter 2 page 5 the minimum
    // monthly payment; Chapter 8 page 4 what pledge money is, page 5 how to set it aside.
    QTest::newRow("monthly payment column") << "DebtsTable" << 3 << "Monthly payment"
                                            << "the plan's budget, the same every month" << 7 << 2;
    QTest::newRow("minimum payment column") << "DebtsTable" << 4 << "Minimum payment"
                                            << "the difference between its monthly payment and its minimum goes to the "
                                               "debt being paid off first"
                                            << 2 << 5;
    QTest::newRow("pledge money") << "EditPledge" << -1 << "Pledge money"
                                  << "All of it goes to the debt being paid off first" << 8 << 4;
    QTest::newRow("immediate") << "RadioImmediate" << -1 << "Immediate" << "from the start month on" << 8 << 4;
    QTest::newRow("deferred") << "RadioDeferred" << -1 << "Deferred" << "one month after the start month" << 8 << 5;
}

void TestPlannerExplain::paymentsAndPledgeAreExplainedWhereChosen()
{
    QFETCH(QString, control);
    QFETCH(int, debtColumn);
    QFETCH(QString, title);
    QFETCH(QString, meaning);
    QFETCH(int, chapter);
    QFETCH(int, page);
    OpenedLessons opened;
    ScratchPlanner p;
    PlannerWindow& window = p.open();
    QWidget* target = p.get(qPrintable(control));
    if (debtColumn >= 0) {
        auto* table = static_cast<QTableView*>(target);
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(table->model()->index(0, 0));
        for (int column = 0; column < debtColumn; ++column)
            QTest::keyClick(table, Qt::Key_Right);
    } else if (auto* radio = qobject_cast<QRadioButton*>(target)) {
        // Chosen with the keyboard: onto the button, then Space.
        radio->setFocus(Qt::TabFocusReason);
        QTest::keyClick(radio, Qt::Key_Space);
        QVERIFY(radio->isChecked());
        QCOMPARE(window.session().plan().Deferred, control == "RadioDeferred");
    } else {
        target->setFocus(Qt::TabFocusReason);
    }
    const QString shown = plainText(explanationLine(p)->text());
    QVERIFY2(shown.startsWith(title + QLatin1Char(':')), qPrintable(shown));
    QVERIFY2(shown.contains(meaning), qPrintable(shown));
    if (debtColumn >= 0) {
        // The column's name says the same where the pointer rests on it.
        const QString tip = static_cast<QTableView*>(target)->model()->headerData(debtColumn, Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(meaning), qPrintable(tip));
    }
    followLineLink(p);
    QCOMPARE(opened.pages, (std::vector<LessonPage> { { chapter, page } }));
}

void TestPlannerExplain::withoutLessonsThereIsNoLink()
{
    const ScopedLessonOpener none({});
    ScratchPlanner p;
    p.open();
    QVERIFY(!explanationLine(p)->text().contains(QLatin1String("<a ")));
    QVERIFY(!plainText(explanationLine(p)->text()).contains(QLatin1String("Chapter")));
    QVERIFY(plainText(explanationLine(p)->text()).startsWith(QLatin1String("Annual Percentage Rate: ")));
}

void TestPlannerExplain::paymentsTotalShowsTheBudget()
{
    ScratchPlanner p;
    PlannerWindow& window = p.open();
    auto* total = p.get<QLabel>("TotalMonthlyPayment");
    // The five cards' payments: 32 + 53 + 37 + 17 + 19.
    QCOMPARE(total->text(), QStringLiteral("Monthly payments: $158.00"));
    auto* pledge = p.get<QDoubleSpinBox>("EditPledge");
    pledge->setFocus(Qt::TabFocusReason);
    pledge->selectAll();
    QTest::keyClicks(pledge, QStringLiteral("25"));
    QTest::keyClick(pledge, Qt::Key_Return);
    QCOMPARE(window.session().plan().PledgeCents, 2500);
    QCOMPARE(total->text(), QStringLiteral("Monthly payments: $158.00 + $25.00 pledge = $183.00 a month"));
    window.undoStack().undo();
    QCOMPARE(total->text(), QStringLiteral("Monthly payments: $158.00"));
}

void TestPlannerExplain::eachLinkedPageTeachesIt_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    // Every page an explanation links to, once, with the name the link gives it.
    std::set<std::pair<int, int>> seen;
    for (const Explanation& explanation : AllExplanations()) {
        const LessonPage lesson = explanation.Lesson;
        if (seen.insert({ lesson.chapter, lesson.page }).second)
            QTest::addRow("chapter %d page %d", lesson.chapter, lesson.page)
                << lesson.chapter << lesson.page << explanation.LessonTitle;
    }
    QCOMPARE(seen.size(), std::size_t(6));
}

void TestPlannerExplain::eachLinkedPageTeachesIt()
{
    QFETCH(int, chapter);
    QFETCH(int, page);
    QFETCH(QString, title);
    test::ChapterFixture lesson(chapter);
    QVERIFY(lesson.goTo(page));
    QStringList shown;
    for (const QLabel* label : lesson.window->findChildren<QLabel*>())
        if (label->isVisible())
            shown << plainText(label->text()).simplified();
    QVERIFY2(shown.join(QLatin1Char(' ')).contains(title, Qt::CaseInsensitive), qPrintable(title));
}

void TestPlannerExplain::f1ShowsEveryExplanation()
{
    OpenedLessons opened;
    ScratchPlanner p;
    PlannerWindow& window = p.open();
    p.get("EditPledge")->setFocus(Qt::TabFocusReason);
    p.key(Qt::Key_F1);
    auto* explanations = window.findChild<PlanExplanationsWindow*>(QStringLiteral("PlanExplanations"));
    QVERIFY(explanations && explanations->isVisible());
    QCOMPARE(explanations->windowTitle(), QStringLiteral("How the plan works"));

    QTextBrowser* text = explanations->text();
    const QString all = text->toPlainText();
    for (const char* words : { "Annual Percentage Rate", "Quick Elimination", "Custom Arrangement", "Lowest Balance First",
             "Highest Balance First", "Lowest Payment First", "Highest Payment First", "\"avalanche\"", "\"snowball\"",
             "Monthly payment", "Minimum payment", "Pledge money", "Immediate", "Deferred",
             "a debt paid off passes its payment on to the next" })
        QVERIFY2(all.contains(QLatin1String(words)), words);
    // It opens at what was being chosen: the pledge money's explanation is in view.
    const QTextCursor pledge = text->document()->find(QStringLiteral("Extra money you promise"));
    QVERIFY(!pledge.isNull());
    const QRect place = text->cursorRect(pledge);
    QVERIFY(text->viewport()->rect().contains(place));

    // Its links open the lessons beside the planner: the first is the highest APR's.
    QVERIFY(QTest::qWaitForWindowActive(explanations));
    text->moveCursor(QTextCursor::Start);
    text->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(opened.pages, (std::vector<LessonPage> { { 8, 6 } }));
    QCOMPARE(opened.from, std::vector<QWidget*> { &window });

    // F1 again raises the same window.
    p.activate();
    p.key(Qt::Key_F1);
    QCOMPARE(window.findChildren<PlanExplanationsWindow*>().size(), 1);
}

void TestPlannerExplain::resultTabKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    // Five tabs: Strategies, Debts, Schedule, Chart, Analysis; the ends wrap round.
    QTest::newRow("Ctrl+Tab") << 0 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab from the last") << 4 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab") << 2 << int(Qt::Key_Tab) << ctrlShift << 1;
    QTest::newRow("Ctrl+Shift+Backtab") << 2 << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("Ctrl+Shift+Tab from the first") << 0 << int(Qt::Key_Tab) << ctrlShift << 4;
    QTest::newRow("Ctrl+PgDn") << 1 << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+PgUp") << 1 << int(Qt::Key_PageUp) << ctrl << 0;
}

void TestPlannerExplain::resultTabKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    ScratchPlanner p;
    p.open();
    auto* tabs = p.get<QTabWidget>("ResultTabs");
    tabs->setCurrentIndex(from);
    // From the debts table, far from the tabs: the keys work anywhere in the window.
    QWidget* table = p.get("DebtsTable");
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), expected);
    QCOMPARE(table->hasFocus(), true);
}

void TestPlannerExplain::resultTabKeysWaitForResults()
{
    ScratchPlanner p(std::vector<Debt> {});
    p.open();
    auto* tabs = p.get<QTabWidget>("ResultTabs");
    const int before = tabs->currentIndex();
    p.key(Qt::Key_Tab, Qt::ControlModifier);
    p.key(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), before);  // an empty plan shows what to do instead
}

void TestPlannerExplain::everyButtonHasAMnemonicThatShows()
{
    // The window shows 31 buttons, radio buttons, tabs and captions at once, and only 20 letters
    // have an underline that shows (no lowercase g, j, p, q or y; k and z are in no caption; Y
    // only for "Your debts"): these pairs share a letter, the one press moving between the two (a
    // button shared only takes the keyboard). Both of a pair are about the same thing where the
    // captions allow it. The changes' Add, Edit and Delete take the debts' letters: the two never
    // show together.
    const std::set<QString> sharedPairs {
        QStringLiteral("Alt+P: &Plan:, &Pledge money:"),
        QStringLiteral("Alt+S: &Strategies, &Strategy:"),
        QStringLiteral("Alt+B: De&bt:, De&bts"),
        QStringLiteral("Alt+H: C&hart, Start mont&h:"),
        QStringLiteral("Alt+A: &Add..., &Analysis"),
        QStringLiteral("Alt+C: &Close, S&chedule"),
        QStringLiteral("Alt+D: &Delete, &Duplicate..."),
        QStringLiteral("Alt+I: &Immediate, &Import CSV..."),
        QStringLiteral("Alt+N: &New..., Cha&nges"),
        QStringLiteral("Alt+R: &Redo, &Rename..."),
        QStringLiteral("Alt+U: &Undo, &Use this strategy"),
    };
    ScratchPlanner p;
    PlannerWindow& window = p.open();
    // Undo and Redo take their letters only while they can act: two changes and one undone
    // enable both.
    p.get<QDoubleSpinBox>("EditPledge")->setValue(25.0);
    QVERIFY(window.addDebt(Debt { "Store card", 2699, 85000, 3500, 2500, {} }));
    window.undoStack().undo();
    QVERIFY(p.get("BtnUndo")->isEnabled() && p.get("BtnRedo")->isEnabled());
    p.waitForResults();
    auto* tabs = p.get<QTabWidget>("ResultTabs");
    QVERIFY(tabs->isVisible());
    auto* lists = p.get<QTabWidget>("DebtsAndChanges");
    QStringList problems;
    std::set<QString> shared;
    // What Qt lets a letter reach: the controls shown and enabled, in each picture of the window
    // (the results on each tab, then the empty plan).
    const auto check = [&](const QString& state) {
        std::map<QChar, QStringList> owners;
        const auto take = [&](const QString& caption, bool reachable) {
            const QChar letter = mnemonicOf(caption);
            if (letter.isNull())
                problems << QStringLiteral("%1: \"%2\" has not exactly one mnemonic").arg(state, caption);
            else if (underlineHides(letter))
                problems << QStringLiteral("%1: the underline of \"%2\" hides in its descender").arg(state, caption);
            else if (reachable)
                owners[letter.toUpper()] << caption;
        };
        QList<QAbstractButton*> buttons;
        for (QPushButton* button : window.findChildren<QPushButton*>())
            buttons << button;
        for (QRadioButton* button : window.findChildren<QRadioButton*>())
            buttons << button;
        for (QAbstractButton* button : buttons)
            if (button->isVisible())
                take(button->text(), button->isEnabled());
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible() && label->buddy())
                take(label->text(), label->buddy()->isEnabled());
        for (QTabWidget* shown : { tabs, lists })
            if (shown->isVisible())
                for (int tab = 0; tab < shown->count(); ++tab)
                    take(shown->tabText(tab), true);
        for (auto& [letter, captions] : owners) {
            if (captions.size() < 2)
                continue;
            captions.sort();
            const QString line = QStringLiteral("Alt+%1: %2").arg(letter, captions.join(QStringLiteral(", ")));
            if (sharedPairs.count(line))
                shared.insert(line);
            else
                problems << QStringLiteral("%1: %2").arg(state, line);
        }
    };
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        check(QStringLiteral("results, tab %1").arg(tab + 1));
    }
    lists->setCurrentIndex(1);
    check(QStringLiteral("the changes shown"));
    lists->setCurrentIndex(0);
    window.session().replaceDebts({}, QStringLiteral("Empty"));
    QApplication::processEvents();
    check(QStringLiteral("empty plan"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QCOMPARE(QStringList(shared.begin(), shared.end()), QStringList(sharedPairs.begin(), sharedPairs.end()));
}

QTEST_MAIN(TestPlannerExplain)
#include "tst_plannerexplain.moc"
