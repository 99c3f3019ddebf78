// The news of a chief's betrayal. Its "Ooops!" breaks the coup out as a
// revolution of the chief's party.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmMes3 : public platform::Form {
 public:
  static constexpr const char* kName = "frmMes3";
  explicit frmMes3(Game& game);

  void Command1_Click();  // "Ooops!"

  platform::Control& Label1;

 private:
  Game& game_;
};

}  // namespace zk
