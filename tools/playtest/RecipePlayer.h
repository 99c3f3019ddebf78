// The recipe player: fixed thresholds, read from the state, as a careful new
// player learns them. It keeps the Workers and the Peasants calm with the
// personal campaign, attacks the Guerrillas before they rise, releases the
// prisoners when they grow restless, balances the budget on the least angry
// class, sells an island when the treasury runs low, takes the aid when the
// Americans allow it and swaps an ambitious chief for a calm one. It banks
// nothing: every dollar serves the reign. It answers the dialogs as the
// careful player does.
#pragma once

#include <vector>

#include "CarefulPlayer.h"

namespace playtest {

class RecipePlayer : public CarefulPlayer {
 public:
  std::string Name() const override { return "recipe"; }
  bool Decide(Session& s, int refusals) override;

  // Moves (an action, or a tax step as zk::careful::TaxMove) the recipe
  // leaves out this month.
  std::vector<int> skip;
  // The moves it took in its last month's decisions.
  std::vector<int> took;

 private:
  bool Take(Session& s, int move);
};

}  // namespace playtest
