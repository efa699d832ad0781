/*
 * Builds Explanation values, each a title, words, a lesson page and that page's title, for every
 * strategy and the five plan topics. Strategy words sit in StrategyRows in AllStrategies order and
 * are found by the strategy's position there. Lesson links are written as "lesson:chapter:page" by
 * LessonHref and read back by LessonFromHref.
 */
#include "planner/PlanExplanations.h"

#include "engine/PlanStrategyNames.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace quenlow {

namespace {

// The lesson pages, as the chapters count them.
struct Lesson {
    // Page holds the chapter and then the page, as the braces below give them: { 8, 3 } is chapter
    // 8, page 3.
    LessonPage Page;
    const char* Title;
};
constexpr Lesson PaymentSnowballing { { 8, 3 }, "Payment Snowballing" };
constexpr Lesson WhatIsPledgeMoney { { 8, 4 }, "What is Pledge Money" };
constexpr Lesson DeterminingPledgeMoney { { 8, 5 }, "Determining Your Pledge Money" };
constexpr Lesson CombiningTheTwo { { 8, 6 }, "Combining Payment Snowballing & Pledge Money" };
// Two topics point outside chapter 8: this page in chapter 7 and the next one in chapter 2.
constexpr Lesson AddingExtra { { 7, 2 }, "The Effect of Adding $5 to Each Payment" };
constexpr Lesson MinimumMonthlyPayment { { 2, 5 }, "Minimum Monthly Payment" };

// Pairs a strategy's words with the lesson that teaches them.
struct Row {
    const char* Words;
    Lesson Teaches;
};

// In AllStrategies order: what each pays first, and what that order is good for.
constexpr std::array<Row, AllStrategies.size()> StrategyRows { {
    { "Pays the debt with the highest APR first, then the next highest, and so on; everyday names "
      "call it the \"avalanche\". Every dollar beyond the minimums goes where interest costs the most, "
      "so this order pays the least interest in total.",
        CombiningTheTwo },
    { "Pays first the debt that would be gone soonest on its own at its monthly payment. Debts "
      "disappear quickly, and each one paid off frees its payment for the next.",
        PaymentSnowballing },
    { "Pays the debts in the order of your list. Move a debt up or down to pay it sooner or later: "
      "for instance the one you most want gone first.",
        PaymentSnowballing },
    { "Pays the smallest balance first; everyday names call it the \"snowball\". The first debt is "
      "gone soon and its payment rolls on to the next: an early win that keeps you going, though it "
      "may cost more interest than paying the highest APR first.",
        PaymentSnowballing },
    { "Pays the largest balance first. The biggest debt shrinks first, but it takes longer before "
      "the first debt is gone and its payment is freed.",
        PaymentSnowballing },
    { "Pays first the debt with the smallest monthly payment. Small debts go first, but the payment "
      "each one frees is small too.",
        PaymentSnowballing },
    { "Pays first the debt with the largest monthly payment. When it is paid off, the largest "
      "payment is freed and goes on to the next debt.",
        PaymentSnowballing },
} };


// The title is taken by value and moved in; the words and the lesson title are read as UTF-8.
Explanation made(QString title, const char* words, const Lesson& lesson)
{
    return { std::move(title), QString::fromUtf8(words), lesson.Page, QString::fromUtf8(lesson.Title) };
}

}  // namespace

Explanation StrategyExplanation(PlanStrategy strategy)
{
    // find gives end() for a strategy missing from AllStrategies, so place equals the size, and
    // the min below turns that into the last row: with seven strategies, place 7 becomes row 6.
    const auto place = std::size_t(std::find(AllStrategies.begin(), AllStrategies.end(), strategy) - AllStrategies.begin());
    const Row& row = StrategyRows[std::min(place, StrategyRows.size() - 1)];
    return made(QString::fromUtf8(StrategyTitle(strategy)), row.Words, row.Teaches);
}

QString HowEveryPlanPays()
{
    // Text only, with no lesson attached, unlike the functions that return an Explanation.
    return QStringLiteral("Whatever the strategy, every debt is paid at least its minimum payment each month, the "
                          "rest of the budget goes to the first debt in the strategy's order, and a debt paid off "
                          "passes its payment on to the next: payment snowballing.");
}

Explanation TopicExplanation(PlanTopic topic, PlanStrategy strategy)
{
    // Strategy leaves the switch and is answered by StrategyExplanation below, as is any value the
    // cases do not list. Only that path uses the strategy argument.
    switch (topic) {
    case PlanTopic::Strategy:
        break;
    case PlanTopic::MonthlyPayment:
        return made(QStringLiteral("Monthly payment"),
            "What you pay on a debt every month now. The monthly payments and the pledge money together "
            "are the plan's budget, the same every month until the last debt is paid off: a debt paid "
            "off passes its payment on to the next, so the money keeps working.",
            AddingExtra);
    case PlanTopic::MinimumPayment:
        return made(QStringLiteral("Minimum payment"),
            "The least the lender accepts each month. While a debt waits its turn the plan pays it only "
            "its minimum, and the difference between its monthly payment and its minimum goes to the debt "
            "being paid off first. Paying only minimums keeps a balance alive for many years.",
            MinimumMonthlyPayment);
    case PlanTopic::PledgeMoney:
        return made(QStringLiteral("Pledge money"),
            "Extra money you promise to put toward your debts every month on top of the monthly payments. "
            "All of it goes to the debt being paid off first; when that debt is gone, it goes on to the "
            "next.",
            WhatIsPledgeMoney);
    case PlanTopic::Immediate:
        return made(QStringLiteral("Immediate"),
            "The pledge money is paid from the start month on, so the plan gains from it at once.",
            WhatIsPledgeMoney);
    case PlanTopic::Deferred:
        return made(QStringLiteral("Deferred"),
            "The pledge money starts one month after the start month, so you can plan for it in your "
            "budget first. The plan takes a little longer.",
            DeterminingPledgeMoney);
    }
    return StrategyExplanation(strategy);
}

std::vector<Explanation> AllExplanations()
{
    std::vector<Explanation> all;
    for (PlanStrategy strategy : AllStrategies)
        all.push_back(StrategyExplanation(strategy));
    // The strategy passed is unused here, since none of these topics is Strategy. The list holds
    // AllStrategies.size() + 5 entries.
    for (PlanTopic topic : { PlanTopic::MonthlyPayment, PlanTopic::MinimumPayment, PlanTopic::PledgeMoney,
             PlanTopic::Immediate, PlanTopic::Deferred })
        all.push_back(TopicExplanation(topic, PlanStrategy::HighestApr));
    return all;
}

QString LessonLinkText(const Explanation& explanation)
{
    // For instance "Chapter 8, page 3: Payment Snowballing".
    return QStringLiteral("Chapter %1, page %2: %3")
        .arg(explanation.Lesson.chapter)
        .arg(explanation.Lesson.page)
        .arg(explanation.LessonTitle);
}

QString LessonHref(LessonPage page)
{
    // Chapter 8, page 3 becomes "lesson:8:3", the form LessonFromHref reads.
    return QStringLiteral("lesson:%1:%2").arg(page.chapter).arg(page.page);
}

LessonPage LessonFromHref(const QString& href)
{
    // "lesson:8:3" splits into three parts. Another scheme, or any count other than three, gives a
    // default LessonPage.
    const QStringList parts = href.split(QLatin1Char(':'));
    if (parts.size() != 3 || parts[0] != QLatin1String("lesson"))
        return {};
    bool chapterOk = false;
    bool pageOk = false;
    // toInt rejects non-numbers, so "lesson:x:3" also gives the default page; a negative number
    // still passes here.
    const LessonPage page { parts[1].toInt(&chapterOk), parts[2].toInt(&pageOk) };
    return chapterOk && pageOk ? page : LessonPage {};
}

}  // namespace quenlow
