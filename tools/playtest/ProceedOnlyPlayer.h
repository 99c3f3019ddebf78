// Presses "Proceed" and the first button of every dialog, nothing else.
#pragma once

#include "Player.h"

namespace playtest {

class ProceedOnlyPlayer : public Player {
 public:
  std::string Name() const override { return "proceed only"; }
  bool Decide(Session&, int refusals) override { return refusals == 0; }
  void Answer(Session& s, platform::Form& dialog) override { FirstButton(s, dialog); }
};

}  // namespace playtest
