// The action list: the 24 actions of the month, one button each.
#pragma once

#include <string>

#include "platform/Form.h"

namespace zk {

class Game;

class frmActions : public platform::Form {
 public:
  static constexpr const char* kName = "frmActions";
  explicit frmActions(Game& game);

  void Command1_Click(int Index);

 private:
  // Hides the list and says why the action cannot be done.
  void Refuse(const std::string& text);

  Game& game_;
};

}  // namespace zk
