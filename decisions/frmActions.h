// The action list.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmActions : public platform::Form {
 public:
  static constexpr const char* kName = "frmActions";
  explicit frmActions(Game& game);
  void Command1_Click(int Index);

 private:
  Game& game_;
};

}  // namespace zk
