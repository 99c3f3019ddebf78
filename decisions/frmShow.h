// The preview of an action: what it will do to each group, its side
// effects, and the choice to carry it out or go back to the list.
#pragma once

#include "platform/Form.h"

namespace zk {

class EffectFile;
class Game;

class frmShow : public platform::Form {
 public:
  static constexpr const char* kName = "frmShow";
  explicit frmShow(Game& game);

  // Writes the file's changes, heading and side effects into the window.
  void Fill(const EffectFile& file);

  void Command1_Click();  // "Cancel action"
  void Command3_Click();  // "Proceed"

 private:
  Game& game_;
};

}  // namespace zk
