#pragma once
// The planner window on a store in a scratch folder with one plan of the lessons' five example
// cards, the fake platform on 17 December 2026, shown and active: for the suites that look at the
// window as a whole (its fit on the screen, its keys, its explanations).

#include "engine/ExampleDebts.h"
#include "planner/PlannerWindow.h"
#include "planner/results/PlanResultsView.h"
#include "store/PlanStore.h"
#include "support/FakePlatform.h"
#include "support/NamedControls.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace quenlow::test {

class ScratchPlanner {
public:
    explicit ScratchPlanner(std::vector<Debt> debts = ExampleCardDebts())
    {
        guard.fake.now = QDateTime(QDate(2026, 12, 17), QTime(9, 30));
        store = std::make_unique<PlanStore>(StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} });
        DebtPlan plan;
        plan.Debts = std::move(debts);
        plan.Start = { 2027, 1 };
        store->createPlan(QStringLiteral("Cards"), plan);
    }

    PlannerWindow& open()
    {
        window = std::make_unique<PlannerWindow>(*store);
        window->show();
        activate();
        waitForResults();
        return *window;
    }

    // The plan's results are worked out off the window's thread; until they arrive the result
    // tabs are hidden, so a test that looks at them waits here (a loaded machine takes longer).
    void waitForResults() const
    {
        window->findChild<PlanResultsView*>()->waitForResults();
        QApplication::processEvents();
    }

    // The window active again (a window it opened may have taken the keyboard).
    void activate() const
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the planner window did not become active");
    }

    template<typename W = QWidget>
    W* get(const char* name) const { return namedChild<W>(*window, QString::fromLatin1(name)); }

    // A key pressed where the keyboard is in the window, as a user presses it.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    FakePlatformGuard guard;
    QTemporaryDir folder;
    std::unique_ptr<PlanStore> store;
    std::unique_ptr<PlannerWindow> window;
};

}  // namespace quenlow::test
