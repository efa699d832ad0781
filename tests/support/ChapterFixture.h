#pragma once
// A chapter window as the runner shows it, driven the way a user drives it: find a control by
// its name, click it, page with Next Page and Page Back. Going to a page answers whether the page
// was reached, so the test function stops there (QVERIFY) instead of reading the wrong page or
// clicking forever on a button that no longer moves.

#include "lessons/Chapters.h"
#include "support/NamedControls.h"
#include "toolkit/PageBook.h"

#include <QTest>

#include <memory>

namespace quenlow::test {

class ChapterFixture {
public:
    // Chapter `number` as createChapterWindow makes it, shown and active.
    explicit ChapterFixture(int number) : ChapterFixture(createChapterWindow(number)) { }
    explicit ChapterFixture(std::unique_ptr<ChapterWindow> shown) : window(std::move(shown))
    {
        window->show();
        window->activateWindow();
    }

    // Whether the window reached the screen; tests that point or grab check it first.
    [[nodiscard]] bool exposed() const { return QTest::qWaitForWindowExposed(window.get()); }
    // On the screen, with the pointer in the window's corner, away from anything that answers
    // it: a test's first move is then a real move (one to where the pointer already is is not).
    [[nodiscard]] bool exposedWithPointerAway() const
    {
        if (!exposed())
            return false;
        QTest::mouseMove(window.get(), QPoint(1, 1));
        return true;
    }

    template<typename W = QWidget>
    W* find(const QString& name) const
    {
        return namedChild<W>(*window, name);
    }

    void click(const QString& control, int times = 1) const
    {
        QWidget* widget = find(control);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(widget, Qt::LeftButton);
    }

    // Pages with Next Page (forward) or Page Back until `page` is shown; false when a click
    // leaves the page as it was, or the page is not in the chapter.
    [[nodiscard]] bool goTo(int page) const
    {
        while (window->pageShown() != page) {
            const int before = window->pageShown();
            click(window->pageShown() < page ? QStringLiteral("BtnNext") : QStringLiteral("BtnBack"));
            if (window->pageShown() == before) {
                qWarning("chapter %d stays on page %d on the way to page %d", window->info().number, before, page);
                return false;
            }
        }
        return true;
    }

    // The pointer over `widget` (its centre unless `at` says where), and what that sets off done.
    void moveOver(QWidget* widget, QPoint at = QPoint(-1, -1)) const
    {
        QTest::mouseMove(widget, at == QPoint(-1, -1) ? widget->rect().center() : at);
        QCoreApplication::processEvents();
    }

    // The lesson page shown now (the outer book's page) and its caption.
    QWidget* page() const { return window->notebook("Notebook1")->currentWidget(); }
    QString pageCaption() const { return window->notebook("Notebook1")->activePageCaption(); }

    std::unique_ptr<ChapterWindow> window;
};

} // namespace quenlow::test
