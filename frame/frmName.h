// The name dialog of a new reign.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmName : public platform::Form {
 public:
  static constexpr const char* kName = "frmName";
  explicit frmName(Game& game);
  void Command3_Click();

 private:
  Game& game_;
};

}  // namespace zk
