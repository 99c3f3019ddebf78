// The announcement of an assassination attempt. Its "Ooops!" plays one of
// the four attempt sounds and sets off the blow a few seconds later.
#pragma once

#include <cstdint>

#include "platform/Form.h"

namespace zk {

class Game;

class frmMes : public platform::Form {
 public:
  static constexpr const char* kName = "frmMes";
  explicit frmMes(Game& game);

  void Command1_Click();  // "Ooops!"

  // How long the announcement stands before the blow falls.

  platform::Control& Label1;
  std::uint8_t AssasinSoundNo = 0;

 private:
  Game& game_;
};

}  // namespace zk
