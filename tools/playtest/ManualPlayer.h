// A new player who follows only the advice of the manual's "Your first
// months", with nothing but what the screens show.
#pragma once

#include "Player.h"

namespace playtest {

class ManualPlayer : public Player {
 public:
  std::string Name() const override { return "manual"; }
  bool Decide(Session& s, int refusals) override;
  void Answer(Session& s, platform::Form& dialog) override;
};

}  // namespace playtest
