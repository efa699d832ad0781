#pragma once
// What the plan's choices mean, in plain words, each with the lesson page that teaches it: the
// seven strategies, the monthly and the minimum payment, the pledge money, immediate and
// deferred. The planner shows them where each is chosen and all together on F1; a lesson link
// opens the page beside the planner (toolkit/LessonLink).

#include "engine/DebtPlan.h"
#include "toolkit/LessonLink.h"

#include <QString>

#include <vector>

namespace quenlow {

enum class PlanTopic {
    Strategy,        // the strategy chosen: see StrategyExplanation
    MonthlyPayment,
    MinimumPayment,
    PledgeMoney,
    Immediate,
    Deferred,
};

struct Explanation {
    QString Title;     ///< what is explained, as the window names it
    QString Words;     ///< the explanation, plain text
    LessonPage Lesson; ///< the page that teaches it
    QString LessonTitle;  ///< that page's title, as the lesson shows it
};

Explanation StrategyExplanation(PlanStrategy strategy);
/// What every strategy shares: the minimums, the rest to the first debt, payments passed on.
QString HowEveryPlanPays();
Explanation TopicExplanation(PlanTopic topic, PlanStrategy strategy);

/// Every explanation in the order the F1 window shows them: the seven strategies, then the
/// payments, the pledge money, immediate and deferred.
std::vector<Explanation> AllExplanations();

/// "Chapter 8, page 3: Payment Snowballing".
QString LessonLinkText(const Explanation& explanation);

/// The link target that names a lesson page ("lesson:8:3"), and back; {0, 0} when not one.
QString LessonHref(LessonPage page);
LessonPage LessonFromHref(const QString& href);

}  // namespace quenlow
