// A notice the player must read before he goes on, over whatever window he
// asked from; "Ok" closes it.
#pragma once

#include <string>

#include "platform/Form.h"

namespace zk {

class Game;

class frmNotice : public platform::Form {
 public:
  static constexpr const char* kName = "frmNotice";
  explicit frmNotice(Game& game);

  // Shows `text` on top of every window and returns when it is closed.
  void Tell(const std::string& text);

  void Command1_Click();  // "Ok"

  platform::Control& Label1;

 private:
  Game& game_;
};

}  // namespace zk
