// The president has survived an attempt: execute the attackers or spare
// them. Either answer ends the month with its second half.
#pragma once

#include "frame/GameState.h"
#include "platform/Form.h"

namespace zk {

class Game;

class frmAFailed : public platform::Form {
 public:
  static constexpr const char* kName = "frmAFailed";
  explicit frmAFailed(Game& game);

  // Shows the question for the attempt just survived.
  void Ask();

  void Command1_Click();  // "Kill them all!"
  void Command2_Click();  // "Let them live"

  // The party marked as the attacker of the attempt in progress, 0 for none.
  static int Attacker(const GameState& s);

 private:
  Game& game_;
  // One answer per attempt: a second click that arrives while "Let them
  // live" lets events run must not end the month twice.
  bool answered_ = false;
};

}  // namespace zk
