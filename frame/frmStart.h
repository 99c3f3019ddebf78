// The start menu: the level, "Start Game", "How To Play" and "Quit Game".
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmStart : public platform::Form {
 public:
  static constexpr const char* kName = "frmStart";
  explicit frmStart(Game& game);
  void Form_Load() override;

  void Command1_Click();  // Start Game
  void Command2_Click();  // the level
  void Command3_Click();  // Quit Game
  void Command5_Click();  // How To Play

 private:
  Game& game_;
};

// Hands the help manual to the desktop's viewer; when it cannot be shown, a
// notice over every window says why.
void OpenHelpManual(Game& game);

}  // namespace zk
