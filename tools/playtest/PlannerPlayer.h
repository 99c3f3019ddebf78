// The planner: the recipe player, with up to two changes a month chosen by
// looking ahead. Each change (a move more, or one of the recipe's moves left
// out) is tried on copies of the state in a scratch game: the change, then
// months of the recipe, played by the game's own code through the windows,
// on a few seeded draws that every change shares. The change that lives
// longest wins, then the one whose states the careful forecast finds safest;
// the recipe's month stands unless a change does better.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "RecipePlayer.h"
#include "careful/Forecast.h"

namespace playtest {

class PlannerPlayer : public RecipePlayer {
 public:
  explicit PlannerPlayer(std::uint64_t seed) : rng_(seed) {}
  std::string Name() const override { return "planner"; }
  bool Decide(Session& s, int refusals) override;

  // Months looked ahead, and the draws each change is tried on.
  static constexpr int kHorizon = 6;
  static constexpr int kTries = 3;
  // Changes to the recipe's month, chosen one after the other.
  static constexpr int kChanges = 2;

 private:
  // The month's changes to the recipe: moves taken before its own, and
  // moves of its own left out.
  struct Plan {
    std::vector<int> add, skip;
  };
  struct Outcome {
    bool taken = false;  // the plan could be carried out
    std::vector<int> took;  // the recipe's own moves under the plan
    int months = 0;      // months lived within the horizon, over the tries
    double value = 0;    // the forecast's mean value of the states reached
  };
  Outcome Try(Session& real, const Plan& plan, const std::vector<std::uint64_t>& draws);
  // The scratch game holding a copy of `real` with these draws.
  Session& Copy(Session& real, std::uint64_t draw);

  std::unique_ptr<Session> scratch_;
  std::unique_ptr<zk::careful::Forecast> judge_;
  RecipePlayer recipe_;
  std::mt19937_64 rng_;
};

}  // namespace playtest
