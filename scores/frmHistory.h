// The History window: the reign's level, fortune, months, attempts,
// revolutions, victims and score, as they stood when it was filled.
#pragma once

#include <array>
#include <string>

#include "frame/GameState.h"
#include "platform/Form.h"

namespace zk {

class Game;

// The seven figures of a reign, from the level down to the score in points.
std::array<std::string, 7> ReignFigures(const GameState& s);

// Seven lines of a yellow caption ending at x 4575 and a white value from
// x 4680, the first at `top`, one every `step` twips; the value labels are
// returned top to bottom.
std::array<platform::Control*, 7> AddFigureLines(platform::Form& form, int top, int step, double points);

class frmHistory : public platform::Form {
 public:
  static constexpr const char* kName = "frmHistory";
  explicit frmHistory(Game& game);

  void Fill(const GameState& s);

  // lblLevel, lblSBank, lblMonths, lblAT, lblRev, lblVictims, lblScore.
  std::array<platform::Control*, 7> values{};
};

}  // namespace zk
