// The C.I.A.'s attempt on the president: one button, and no way out.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmUSA : public platform::Form {
 public:
  static constexpr const char* kName = "frmUSA";
  explicit frmUSA(Game& game);

  void Command1_Click();  // "Shit!"

  // How long after the button the C.I.A.'s blow falls.

 private:
  Game& game_;
};

}  // namespace zk
