#include "lessons/Chapt01Payoff.h"

#include "engine/ExampleCards.h"
#include "engine/PayoffSimulation.h"
#include "toolkit/Colors.h"

namespace quenlow {

namespace {

// The lesson's example debt is the second of the example cards.
constexpr const ExampleCard& LessonCard = ExampleCards[1];

PayoffRun payOff(PaymentMode mode)
{
    return RunToTheEnd(InputsFor(LessonCard, mode));
}

QString counted(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

} // namespace

QString payoffLengthText(const PayoffRun& run)
{
    return counted(run.Years, "Yr", "Yrs") + QLatin1Char(' ') + counted(run.Months, "Mo", "Mos");
}

QString exampleCardBasis()
{
    return QStringLiteral("$%1 at %2%, Payment $%3")
        .arg(LessonCard.Balance, 0, 'f', 0)
        .arg(LessonCard.Apr, 0, 'f', 1)
        .arg(LessonCard.Payment, 0, 'f', 0);
}

std::array<GraphBar, 2> lengthOfPayoffBars()
{
    const PayoffRun card = payOff(PaymentMode::Declining);
    const PayoffRun loan = payOff(PaymentMode::Constant);
    return { {
        { QStringLiteral("CREDIT CARD"), card.PaymentCount, payoffLengthText(card), colors::Green },
        { QStringLiteral("LOAN"), loan.PaymentCount, payoffLengthText(loan), colors::Maroon },
    } };
}

} // namespace quenlow
