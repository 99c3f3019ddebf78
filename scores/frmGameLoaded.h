// The loaded-game window: the figures of the reign just loaded.
#pragma once

#include <array>

#include "frame/GameState.h"
#include "platform/Form.h"

namespace zk {

class Game;

class frmGameLoaded : public platform::Form {
 public:
  static constexpr const char* kName = "frmGameLoaded";
  explicit frmGameLoaded(Game& game);

  void Fill(const GameState& s);

  // lblLevel, lblSBank, lblMonths, lblAT, lblRev, lblVictims, lblScore.
  std::array<platform::Control*, 7> values{};
};

}  // namespace zk
