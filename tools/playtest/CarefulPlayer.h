// The careful player: every month it tries each action and tax step on a
// copy of the state and takes those that make the country safer, sacks an
// ambitious chief, keeps a reserve and banks the rest; it answers requests
// and offers by their effect and fights a civil war it can win.
#pragma once

#include <memory>

#include "careful/Forecast.h"
#include "Player.h"

namespace playtest {

class CarefulPlayer : public Player {
 public:
  std::string Name() const override { return "careful"; }
  bool Decide(Session& s, int refusals) override;
  void Answer(Session& s, platform::Form& dialog) override;

 protected:
  // The forecast on the session's game.
  zk::careful::Forecast& Judge(Session& s);

 private:
  std::unique_ptr<zk::careful::Forecast> judge_;
  zk::test::TestGame* of_ = nullptr;
};

// A move of the careful choices through the player's inputs: an action or a
// tax step as zk::careful::TaxMove; false when the game refused it.
bool TakeMove(Session& s, int move);

// Picks a chief of the list: the ablest of those without ambition.
void ChooseChief(Session& s, platform::Form& list);
// Fight when the best ally gives better odds than a flight.
void FleeOrFight(Session& s, platform::Form& dialog);
// The ally with the most strength.
void ChooseAlly(Session& s, platform::Form& list);

}  // namespace playtest
