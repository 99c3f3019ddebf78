// The outcome of a war with a neighbour. It has no button: the next click on
// the main menu hides it.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmWAR : public platform::Form {
 public:
  static constexpr const char* kName = "frmWAR";
  explicit frmWAR(Game& game);

  platform::Control& Label1;
};

}  // namespace zk
