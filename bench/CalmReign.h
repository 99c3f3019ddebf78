// A reign played month after month on the simulated loop: every timer of the
// month run at once and every window it opens answered with one of its
// buttons. The country is calmed before each month (its groups, money and
// neighbours set back to the reign's start, its chiefs made loyal) so the
// president lives through any number of months.
#pragma once

#include <cstddef>
#include <functional>

#include "frame/Game.h"
#include "frame/GameState.h"
#include "platform/SimulatedLoop.h"

namespace zk::bench {

class CalmReign {
 public:
  // Opens the message window and the menu, as "Start Game" leaves them.
  CalmReign(Game& game, platform::SimulatedLoop& loop);

  // One month: optionally the player's look round (a move over each menu
  // button, the action list, the budget), then "Proceed" and all that the
  // month brings until the menu takes clicks again. Throws if the reign ends.
  void Month(bool lookRound);

  // Run before each window is answered and at the end of each month (a
  // renderer draws there).
  std::function<void()> onStep;

 private:
  void Calm();
  bool AnswerTopForm();
  platform::Control& Menu(int index);

  Game& game_;
  platform::SimulatedLoop& loop_;
  GameState calm_;
  const platform::Form* answered_ = nullptr;
  std::size_t tries_ = 0;
};

}  // namespace zk::bench
