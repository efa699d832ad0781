// The whole "Calculate" of Chapter 7's extra-payment calculator on the real page, offscreen:
// both passes (without and with the extra amount), every report repainting a gauge and its
// panel, for the longest run a user can start at a positive rate and for the lesson's card; and
// how many months a Stop click lets through before the run ends.

#include "lessons/Chapt07.h"
#include "lessons/Chapt07Calculator.h"
#include "engine/PayoffSimulation.h"
#include "toolkit/PictureButton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace quenlow;

namespace {

// The largest balance at 30% paying the smallest accepted first payment, as a credit card.
const QByteArray LongestBalance = "21474836.47";
QByteArray longestPayment()
{
    return QByteArray::number(MinimumFirstPayment(30.0, LongestBalance.toDouble()), 'f', 2);
}

struct CalculatorPage {
    CalculatorPage(const char* apr, const char* balance, const char* payment)
    {
        window.show();
        for (int page = 2; page <= 5; ++page)
            QTest::mouseClick(window.findChild<PictureButton*>("BtnNext"), Qt::LeftButton);
        window.findChild<QLineEdit*>("EditApr")->setText(apr);
        window.findChild<QLineEdit*>("EditBal")->setText(balance);
        window.findChild<QLineEdit*>("EditPmt")->setText(payment);
    }
    int shownPayments(const char* box) const
    {
        return window.findChild<QLineEdit*>(box)->text().remove(',').toInt();
    }
    void calculateBothPasses()
    {
        window.calculator()->EditNameChange(); // both panels out of date, as after any edit
        window.findChild<QPushButton*>("BtnCalculate")->click();
    }

    ExtraPaymentChapter window;
};

void calculate(benchmark::State& state, const char* apr, const char* balance, const char* payment)
{
    CalculatorPage page(apr, balance, payment);
    for (auto _ : state)
        page.calculateBothPasses();
    state.counters["monthsWithout"] = page.shownPayments("TotalPayments1");
    state.counters["monthsWith"] = page.shownPayments("TotalPayments2");
}

void BM_ExtraCalculateLongestRun(benchmark::State& state)
{
    calculate(state, "30", LongestBalance.constData(), longestPayment().constData());
}
BENCHMARK(BM_ExtraCalculateLongestRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ExtraCalculateLessonCard(benchmark::State& state)
{
    calculate(state, "17.9", "2100", "53");
}
BENCHMARK(BM_ExtraCalculateLessonCard)->Unit(benchmark::kMillisecond)->UseRealTime();

// Stop clicked in the second pass, 1,000 months in: the months shown after the run ended less
// the months shown when the click was made. The aim is at most seven.
void BM_ExtraStopResponse(benchmark::State& state)
{
    CalculatorPage page("30", LongestBalance.constData(), longestPayment().constData());
    auto* withPayments = page.window.findChild<QLineEdit*>("TotalPayments2");
    auto* stop = page.window.findChild<QPushButton*>("BtnStop");
    int monthsAtClick = 0;
    int worst = 0;
    for (auto _ : state) {
        bool clicked = false;
        const auto connection = QObject::connect(withPayments, &QLineEdit::textChanged, withPayments, [&] {
            const int shown = withPayments->text().remove(',').toInt();
            if (clicked || shown < 1000)
                return;
            clicked = true;
            monthsAtClick = shown;
            QTimer::singleShot(0, stop, [stop] { QTest::mouseClick(stop, Qt::LeftButton); });
        });
        page.calculateBothPasses();
        QObject::disconnect(connection);
        worst = std::max(worst, page.shownPayments("TotalPayments2") - monthsAtClick);
    }
    state.counters["monthsAfterStop"] = worst;
}
BENCHMARK(BM_ExtraStopResponse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
