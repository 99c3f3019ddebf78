// A new player who follows only the advice of the manual's "Your first
// months", with nothing but what the screens show: the budget screen, the
// army screen, the police report (when the police hands it over), the chief
// lists and the dialogs.
#pragma once

#include <array>
#include <cstdint>

#include "Player.h"

namespace playtest {

class ManualPlayer : public Player {
 public:
  std::string Name() const override { return "manual"; }
  bool Decide(Session& s, int refusals) override;
  void Answer(Session& s, platform::Form& dialog) override;

 private:
  // What the last police report showed.
  void ReadPoliceReport(Session& s);
  std::array<int, 10> strength_{};
  std::array<int, 10> opposition_{};
  int favour_ = 50;  // the Americans' favour: 50% at the start
  int policeAmbition_ = 0;
};

}  // namespace playtest
