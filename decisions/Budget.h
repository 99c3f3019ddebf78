// The budget screen's rules on the state (decisions/Budget.cpp): what its
// refreshes write, and a step of a tax rate.
#pragma once

#include "frame/GameState.h"

namespace zk {

// The tax part's refresh: every rate held at 9 at most, the taxed classes'
// strength at least 1, the tax incomes and the popularity.
void ReviewTaxes(GameState& s);
// The expenses' refresh: their total.
void ReviewExpenses(GameState& s);
// What opening the screen writes: both refreshes, the taxes first.
void ReviewBudget(GameState& s);

// One step of taxed class k's rate, +1 below 9 or -1 above 1: the class
// pays a point of strength and twice the higher rate in opposition for a
// raise and gets both back for a lowering. False at the limit, where nothing
// changes; the screen refreshes its tax part after a step.
bool StepTax(GameState& s, int k, int step);

}  // namespace zk
