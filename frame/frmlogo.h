// The logo window the program opens with; a click on it starts the game.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmlogo : public platform::Form {
 public:
  static constexpr const char* kName = "frmlogo";
  explicit frmlogo(Game& game);
  void Form_Click();

 private:
  Game& game_;
};

}  // namespace zk
