/*
 * Searches for a month's plan greedily. Decide draws the seeds, Try plays each candidate plan on
 * them in the scratch session that Copy refreshes, and the winner is carried out on the real
 * session, which the search itself only reads. The recipe_ member plays the trials, while the
 * inherited recipe plays the real month, so their skip and took lists stay apart.
 */
#include "PlannerPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Benchmark.h"
#include "careful/CarefulChoices.h"
#include "ScratchGame.h"

namespace playtest {

using namespace zk;
using namespace zk::careful;

Session& PlannerPlayer::Copy(Session& real, std::uint64_t draw) {
  if (scratch_ && scratch_->ended) ClearEnd(*scratch_);
  // A scratch game that got stuck is replaced.
  if (!scratch_ || scratch_->Over() || scratch_->end != End::Alive) {
    // The scratch game's months are no part of the reign's trace.
    const char* trace = std::getenv("ZK_PLAYTEST_TRACE");
    // Copied because unsetenv may invalidate the pointer getenv returned.
    const std::string traced = trace ? trace : "";
    if (trace) ::unsetenv("ZK_PLAYTEST_TRACE");
    scratch_ = std::make_unique<Session>(static_cast<Difficulty>(real.S().DifficultyLevel), draw);
    if (trace) ::setenv("ZK_PLAYTEST_TRACE", traced.c_str(), 1);
    if (!judge_) judge_ = std::make_unique<Forecast>(scratch_->t);
  }
  AnswerModals(*scratch_, recipe_);
  CopyReign(real, *scratch_, draw);
  return *scratch_;
}

PlannerPlayer::Outcome PlannerPlayer::Try(Session& real, const Plan& plan, const std::vector<std::uint64_t>& draws) {
  Outcome out;
  const int start = real.S().MonthsInPower;
  const int stop = start + kHorizon;
  for (std::uint64_t draw : draws) {
    Session& w = Copy(real, draw);
    for (int move : plan.add)
      if (!TakeMove(w, move)) return out;
    // The skips hold for the first month only; the later months of the trial play the full recipe.
    recipe_.skip = plan.skip;
    const bool decided = recipe_.Decide(w, 0);
    recipe_.skip.clear();
    out.took = recipe_.took;
    if (decided) PlayOn(w, recipe_, [&](const GameState& st) { return st.MonthsInPower >= stop; }, true);
    else w.end = End::Locked;
    const bool alive = !w.ended && w.end == End::Alive && !w.Over();
    // With start 10 and stop 16, a reign that ends in month 13 adds 3 and one still alive adds 6.
    out.months += (alive ? stop : std::min<int>(w.S().MonthsInPower, stop)) - start;
    out.value += judge_->Value(w.S()) / static_cast<double>(draws.size());
  }
  out.taken = true;
  return out;
}

bool PlannerPlayer::Decide(Session& s, int refusals) {
  if (refusals > 0) return RecipePlayer::Decide(s, refusals);
  std::vector<std::uint64_t> draws(kTries);
  for (std::uint64_t& d : draws) d = rng_();
  Plan plan;
  Outcome planned = Try(s, plan, draws);
  for (int round = 0; round < kChanges; ++round) {
    Plan best = plan;
    Outcome bestOut = planned;
    auto consider = [&](const Plan& p) {
      const Outcome o = Try(s, p, draws);
      if (!o.taken) return;
      // Months decide first; on a tie the value must beat the best so far by more than kWorthIt.
      if (o.months > bestOut.months || (o.months == bestOut.months && o.value > bestOut.value + kWorthIt)) {
        best = p;
        bestOut = o;
      }
    };
    auto in = [](const std::vector<int>& v, int move) { return std::find(v.begin(), v.end(), move) != v.end(); };
    for (int move : planned.took) {
      Plan p = plan;
      p.skip.push_back(move);
      consider(p);
    }
    auto considerAdd = [&](int move) {
      if (in(planned.took, move) || in(plan.add, move) || in(plan.skip, move)) return;
      Plan p = plan;
      p.add.push_back(move);
      consider(p);
    };
    for (int a = 1; a <= 25; ++a)
      if (a != 23) considerAdd(a);
    for (int k = 1; k <= 5; ++k) {
      considerAdd(TaxMove(k, true));
      considerAdd(TaxMove(k, false));
    }
    if (best.add == plan.add && best.skip == plan.skip) break;
    plan = best;
    planned = bestOut;
  }
  // The same order as in Try: added moves first, then the recipe without the skipped ones.
  for (int move : plan.add) TakeMove(s, move);
  skip = plan.skip;
  RecipePlayer::Decide(s, 0);
  // Cleared so that a refused "Proceed" this month can use every move.
  skip.clear();
  return true;
}

}  // namespace playtest
