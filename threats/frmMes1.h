// The word that the leaders of a failed assassination were executed; "Ok"
// closes the month.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmMes1 : public platform::Form {
 public:
  static constexpr const char* kName = "frmMes1";
  explicit frmMes1(Game& game);

  void Command1_Click();  // "Ok"

  platform::Control& Label1;

 private:
  Game& game_;
};

}  // namespace zk
