#pragma once
// A planner that only records what the program asks of it, linked for a scope: the windows'
// planner buttons show and their clicks can be counted without a plans file.

#include "toolkit/PlannerLink.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace quenlow::test {

class FakePlanner {
public:
    FakePlanner()
        : link_({
              .open = [this](QWidget* from) { opened.append(from); },
              .addDebt =
                  [this](const Debt& debt) {
                      debts.push_back(debt);
                      return answer;
                  },
              .close = [this] { ++closes; },
          })
    {
    }

    QList<QPointer<QWidget>> opened;  // the window each open came from
    std::vector<Debt> debts;          // every debt added, in order
    int closes = 0;
    PlannerAnswer answer { true, QStringLiteral("Added it.") };  // what adding says

private:
    ScopedPlannerLink link_;
};

} // namespace quenlow::test
