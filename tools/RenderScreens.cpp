// Renders every window of the program offscreen into PNG files: the shell's windows, each
// chapter window page by page, clicked through with its own Next Page button, and the planner
// on a scratch store (empty, then the five example cards with each results tab, at its smallest,
// and its explanations) and the import's preview of a debts file. Optionally also writes the
// contents window to a second path, for the README.
//
//   render_screens [output folder] [readme screenshot path]

#include "shell/ContentsWindow.h"
#include "shell/StartUp.h"
#include "shell/SplashWindow.h"
#include "shell/UpdateNotice.h"
#include "shell/LoadingNotice.h"
#include "shell/FarewellWindow.h"
#include "art/AppIcon.h"
#include "engine/ExampleDebts.h"
#include "engine/YearMonthText.h"
#include "lessons/Chapters.h"
#include "planner/PlannerFit.h"
#include "planner/PlannerWindow.h"
#include "planner/debts/DebtDialog.h"
#include "planner/changes/ChangeDialog.h"
#include "planner/PlanSession.h"
#include "planner/debts/ImportPreview.h"
#include "planner/results/PlanResultsView.h"
#include "store/PlanStore.h"
#include "platform/QtPlatform.h"
#include "toolkit/LessonLink.h"
#include "toolkit/PlannerLink.h"
#include "toolkit/ProgramLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUndoStack>

#include <cstdio>

#ifndef QUENLOW_SCREENS_DIR
#define QUENLOW_SCREENS_DIR "screens"
#endif

using namespace quenlow;

namespace {

constexpr int MostPagesOfAChapter = 40; // a stop for a Next button that never hides

// Shows the window, lets it lay out and paint, and saves what it shows.
bool save(QWidget* window, const QString& path)
{
    window->show();
    QApplication::processEvents();
    QApplication::processEvents();
    const QPixmap picture = window->grab();
    const bool saved = picture.save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

bool renderChapter(int number, const QDir& out)
{
    std::unique_ptr<ChapterWindow> chapter = createChapterWindow(number, nullptr);
    chapter->setWindowTitle(QStringLiteral("Quenlow - ") + chapter->windowTitle());
    auto* next = chapter->findChild<QAbstractButton*>(QStringLiteral("BtnNext"));
    bool ok = true;
    for (int page = 1; page <= MostPagesOfAChapter; ++page) {
        ok &= save(chapter.get(), out.filePath(QStringLiteral("chapter%1_page%2.png").arg(number).arg(page, 2, 10, QLatin1Char('0'))));
        if (!next || !next->isVisible() || !next->isEnabled())
            break;
        next->click();
    }
    chapter->hide();
    return ok;
}

// The planner on a store of its own, so no user's plans or settings are touched: its empty plan,
// the five example cards with each tab of the results and a few changes, an entry refused beside
// its cell, the window at its smallest, the explanations of the plan's choices, and debts with
// terms with the form that changes them.
bool renderPlanner(const QDir& out)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    PlanStore store(StoreOptions { .DatabasePath = folder.filePath(QStringLiteral("plans.sqlite")), .Clock = {} });
    bool ok = true;
    // Its explanations link to the lessons where the program can open them; a picture needs
    // only the links to show.
    const ScopedLessonOpener lessonLinksShown([](QWidget*, LessonPage) {});
    PlannerWindow window(store);
    // The size it opens at where the screen has room, whatever the render screen is.
    window.resize(PlannerDefaultSize);
    ok &= save(&window, out.filePath(QStringLiteral("planner_empty.png")));
    window.useExampleCards();
    window.findChild<PlanResultsView*>()->waitForResults();  // worked out on a worker thread
    ok &= save(&window, out.filePath(QStringLiteral("planner.png")));
    int shot = 0;
    if (auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("ResultTabs"))) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            ok &= save(&window, out.filePath(QStringLiteral("planner_tab%1.png").arg(++shot, 2, 10, QLatin1Char('0'))));
        }
        tabs->setCurrentIndex(0);
    }
    // The plan's changes: an extra to a card, one to no debt, a pledge change, and one after
    // the plan's end that changes nothing.
    if (auto* lists = window.findChild<QTabWidget*>(QStringLiteral("DebtsAndChanges"))) {
        lists->setCurrentIndex(1);
        ok &= save(&window, out.filePath(QStringLiteral("planner_changes_empty.png")));
        const YearMonth start = window.session().plan().Start;
        const auto month = [start](int planMonth) { return PlanMonthDate(start, planMonth); };
        for (const PlanChange& change : { PlanChange { month(4), ChangeKind::Extra, 120000, "Card 3" },
                 PlanChange { month(6), ChangeKind::Pledge, 25000, {} }, PlanChange { month(15), ChangeKind::Extra, 50050, {} },
                 PlanChange { { start.Year + 60, 1 }, ChangeKind::Extra, 10000, {} } })
            window.session().addChange(change);
        window.findChild<PlanResultsView*>()->waitForResults();
        ok &= save(&window, out.filePath(QStringLiteral("planner_changes.png")));
        // The form on the first of them, a refused amount under its boxes.
        ChangeDialog form(window.session().plan(), window.session().plan().Changes.front(), &window);
        if (auto* amount = form.findChild<QLineEdit*>(QStringLiteral("EditChangeAmount")))
            amount->setText(QStringLiteral("0"));
        form.show();
        form.accept();
        ok &= save(&form, out.filePath(QStringLiteral("planner_change_form.png")));
        form.hide();
        lists->setCurrentIndex(0);
        for (int step = 0; step < 4; ++step)
            window.undoStack().undo();
        window.findChild<PlanResultsView*>()->waitForResults();
    }
    auto* table = window.findChild<QTableView*>(QStringLiteral("DebtsTable"));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 1));
    table->edit(table->currentIndex());
    if (auto* editor = table->findChild<QLineEdit*>(QStringLiteral("DebtCellEditor"))) {
        editor->setText(QStringLiteral("120"));
        editor->setModified(true);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
    }
    ok &= save(&window, out.filePath(QStringLiteral("planner_refused.png")));
    // At its smallest, the plan scrolling above the bottom row; and "How the plan works" (F1).
    window.resize(window.minimumSize());
    ok &= save(&window, out.filePath(QStringLiteral("planner_smallest.png")));
    window.resize(PlannerDefaultSize);
    window.showExplanations();
    if (auto* explanations = window.findChild<QDialog*>(QStringLiteral("PlanExplanations"))) {
        ok &= save(explanations, out.filePath(QStringLiteral("planner_explanations.png")));
        explanations->hide();
    }
    // Debts with terms: minimums worked out from the balance, a promotion, a car loan's fixed
    // payment; and the form that changes them.
    DebtPlan terms;
    terms.Start = { 2027, 1 };
    terms.Debts = {
        { .Name = "Store card", .AprHundredths = 2499, .BalanceCents = 120000, .MonthlyPaymentCents = 6000,
            .PromoUntil = YearMonth { 2027, 3 }, .Minimum = MinimumRule::PercentPlusInterest, .MinimumPercentHundredths = 100,
            .MinimumFloorCents = 2500 },
        { .Name = "Visa", .AprHundredths = 1980, .BalanceCents = 320000, .MonthlyPaymentCents = 9500,
            .Minimum = MinimumRule::Percent, .MinimumPercentHundredths = 200, .MinimumFloorCents = 2500 },
        { .Name = "Car loan", .AprHundredths = 650, .BalanceCents = 940000, .MonthlyPaymentCents = 28000,
            .MinimumPaymentCents = 28000, .FixedPayment = true },
        { .Name = "Medical bill", .BalanceCents = 60000, .MonthlyPaymentCents = 5000, .MinimumPaymentCents = 2500 },
    };
    window.openPlan(store.createPlan(QStringLiteral("Terms"), terms));
    window.findChild<PlanResultsView*>()->waitForResults();
    ok &= save(&window, out.filePath(QStringLiteral("planner_terms.png")));
    DebtDialog form(terms, 0, terms.Debts[0], &window);
    ok &= save(&form, out.filePath(QStringLiteral("planner_debtform.png")));
    form.hide();
    window.hide();
    return ok;
}

// The import's preview of a spreadsheet's file: titles of its own, a column not used, a
// refused line, into a plan that has the five example cards.
bool renderImportPreview(const QDir& out)
{
    const std::string_view file = "Creditor,Interest rate,Balance,Min Payment,Payment,Due date\r\n"
                                  "Visa,22.9%,\"$3,200.00\",64,95,15th\r\n"
                                  "Store card,26.99,850,25,35,2nd\r\n"
                                  "Car loan,6.5,\"9,400\",280,280,28th\r\n"
                                  "Medical bill,zero,600,25,50,1st\r\n";
    ImportPreview preview(QStringLiteral("debts.csv"), file, ExampleCardDebts(), QStringLiteral("debts"), {});
    const bool ok = save(&preview, out.filePath(QStringLiteral("planner_import.png")));
    preview.hide();
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QtPlatform qtPlatform;
    setPlatform(&qtPlatform);
    QApplication application(argc, argv);
    applyProgramLook(application);
    QApplication::setApplicationDisplayName(QStringLiteral("Quenlow"));
    QApplication::setWindowIcon(appIcon());

    const QStringList arguments = QApplication::arguments();
    const QDir out(arguments.size() > 1 ? arguments.at(1) : QStringLiteral(QUENLOW_SCREENS_DIR));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "render_screens: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    // The planner's buttons show only where there is a planner to open; these are pictures, so a
    // link that opens nothing will do.
    const ScopedPlannerLink plannerButtonsShown({ .open = [](QWidget*) {} });

    bool ok = true;
    {
        SplashWindow splash;
        ok &= save(&splash, out.filePath(QStringLiteral("splash.png")));
    }
    {
        LoadingNotice notice;
        notice.setChapterNumber(3);
        ok &= save(&notice, out.filePath(QStringLiteral("loading_notice.png")));
    }

    ShellWindows windows;
    // The contents window without the update notice: this is a picture, not a run.
    windows.contents->setUpdateNotice(nullptr);
    ok &= save(windows.contents.get(), out.filePath(QStringLiteral("contents.png")));
    if (arguments.size() > 2)
        ok &= save(windows.contents.get(), arguments.at(2));
    windows.contents->hide();
    ok &= save(windows.goodbye.get(), out.filePath(QStringLiteral("farewell.png")));
    windows.goodbye->hide();
    ok &= save(windows.staleDate.get(), out.filePath(QStringLiteral("update_notice.png")));
    windows.staleDate->hide();

    for (int number = 1; number <= 9; ++number)
        ok &= renderChapter(number, out);
    ok &= renderPlanner(out);
    ok &= renderImportPreview(out);

    setPlatform(nullptr);
    return ok ? 0 : 1;
}
