// The whole "Calculate" of Chapter 2's calculator on the real page, offscreen, for the longest
// run a user can start (the largest balance at 30% with the smallest accepted payment) and for
// the lesson's card: wall time from the click to the final results, with every report
// repainting the gauge and the six result boxes, and how many reports and pumps that took.

#include "lessons/Chapt02.h"
#include "engine/PayoffSimulation.h"
#include "toolkit/PictureButton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace quenlow;

namespace {

void calculate(benchmark::State& state, const char* apr, const char* balance, const char* payment)
{
    TermsChapter window;
    window.show();
    for (int page = 2; page <= 8; ++page)
        QTest::mouseClick(window.findChild<PictureButton*>("BtnNext"), Qt::LeftButton);
    window.findChild<QLineEdit*>("EditApr")->setText(apr);
    window.findChild<QLineEdit*>("EditBal")->setText(balance);
    window.findChild<QLineEdit*>("EditPmt")->setText(payment);
    auto* button = window.findChild<QPushButton*>("BtnGoFigure");
    auto* payments = window.findChild<QLineEdit*>("EditStdPayments");

    // Count the reports by the repaints of the payments box.
    int reports = 0;
    QObject::connect(payments, &QLineEdit::textChanged, payments, [&] { ++reports; });
    for (auto _ : state) {
        reports = 0;
        button->click();
        benchmark::DoNotOptimize(payments->text());
    }
    state.counters["months"] = payments->text().remove(',').toDouble();
    state.counters["reports"] = reports;
}

void BM_CalculateLongestRun(benchmark::State& state)
{
    const double minimum = MinimumFirstPayment(30.0, 21474836.47);
    calculate(state, "30", "21474836.47", QByteArray::number(minimum, 'f', 2).constData());
}
BENCHMARK(BM_CalculateLongestRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CalculateLessonCard(benchmark::State& state)
{
    calculate(state, "17.9", "2100", "53");
}
BENCHMARK(BM_CalculateLessonCard)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
