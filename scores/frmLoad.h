// The load window: five slots with their descriptions, "Load" and "Cancel".
#pragma once

#include "platform/Form.h"
#include "scores/frmSave.h"

namespace zk {

class Game;

class frmLoad : public platform::Form {
 public:
  static constexpr const char* kName = "frmLoad";
  explicit frmLoad(Game& game);

  void Option_Click(int n);  // Option1_Click to Option5_Click
  void Command1_Click();     // "Load"
  void Command2_Click();     // "Cancel"

  SlotRows rows;

 private:
  Game& game_;
};

// Reads the slot chosen into the record and shows the loaded-game window;
// false, with the record untouched and the reason on the message window,
// when no slot is chosen or its file is missing or broken.
bool LoadGame(Game& game);

}  // namespace zk
