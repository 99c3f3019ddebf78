// The newspaper: a front page that tells the month's news, closed with "Oh!".
#pragma once

#include <string>

#include "platform/Form.h"

namespace zk {

class Game;

class frmNewspaper : public platform::Form {
 public:
  static constexpr const char* kName = "frmNewspaper";
  explicit frmNewspaper(Game& game);

  // Shows the front page of a picture file ("\images\news1.bmp"); a modal
  // page returns when it is closed. A page that cannot be read shows black,
  // and the message line says which one is missing.
  static void Open(Game& game, const std::string& gamePath, bool modal);

  void Command1_Click();  // "Oh!"

 private:
  Game& game_;
};

}  // namespace zk
