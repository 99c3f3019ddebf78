// The careful player: every month it tries each action and tax step on a
// copy of the state and takes those that make the country safer, sacks an
// ambitious chief, keeps a reserve and banks the rest; it answers requests
// and offers by their effect and fights a civil war it can win.
#pragma once

#include <memory>

#include "Forecast.h"
#include "Player.h"

namespace playtest {

class CarefulPlayer : public Player {
 public:
  std::string Name() const override { return "careful"; }
  bool Decide(Session& s, int refusals) override;
  void Answer(Session& s, platform::Form& dialog) override;

 private:
  Forecast& Judge(Session& s);
  // The best move and its gain: an action 1..25, or 100 + 10 x class + (0 lower, 1 raise).
  int BestMove(Session& s, double& gain);
  bool Take(Session& s, int move);
  void SackAmbitiousChiefs(Session& s);
  void Bank(Session& s);

  std::unique_ptr<Forecast> judge_;
  zk::test::TestGame* of_ = nullptr;
};

// Picks a chief of the list: the ablest of those without ambition.
void ChooseChief(Session& s, platform::Form& list);
// Fight when the best ally gives better odds than a flight.
void FleeOrFight(Session& s, platform::Form& dialog);
// The ally with the most strength.
void ChooseAlly(Session& s, platform::Form& list);

}  // namespace playtest
