// A party's terms for its help in the civil war: the president makes the
// deal or goes back to the list.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmMes2 : public platform::Form {
 public:
  static constexpr const char* kName = "frmMes2";
  explicit frmMes2(Game& game);

  void Command1_Click();  // "Never!"
  void Command2_Click();  // "Deal!"

  platform::Control& Label1;

 private:
  Game& game_;
};

}  // namespace zk
