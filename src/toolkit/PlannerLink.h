#pragma once
// The way from the lessons and the Details window to the planner ("My Debt Plan"). The planner
// stands above them, so they cannot call it: the shell links it here at start-up, and a window
// offers its planner buttons only while a link is set (tests and the render tool set their own,
// or none, and the buttons stay hidden).

#include "engine/DebtPlan.h"

#include <QString>

#include <functional>

class QWidget;

namespace quenlow {

/// What adding a debt came to, in words for the user ("Added Sears to the plan "My plan".").
struct PlannerAnswer {
    bool added = false;
    QString words;
};

struct PlannerLink {
    /// Opens the planner window, or raises the one already open; `from` is the window asking.
    std::function<void(QWidget* from)> open = {};
    /// Adds a debt to the plan open last, even while the planner window is closed.
    std::function<PlannerAnswer(const Debt& debt)> addDebt = {};
    /// Closes the planner window, if one is open (the program is ending).
    std::function<void()> close = {};
};

/// True when a planner can be opened and fed.
bool plannerLinked();

/// The calls, each doing nothing (or refusing) while no link is set.
void openPlanner(QWidget* from);
PlannerAnswer addDebtToPlanner(const Debt& debt);
void closePlanner();

/// Sets a link for a scope and restores the one before.
class ScopedPlannerLink {
public:
    explicit ScopedPlannerLink(PlannerLink link);
    ~ScopedPlannerLink();
    ScopedPlannerLink(const ScopedPlannerLink&) = delete;
    ScopedPlannerLink& operator=(const ScopedPlannerLink&) = delete;

private:
    PlannerLink previous_;
};

}  // namespace quenlow
