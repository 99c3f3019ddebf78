// The request dialog: a party's request, what granting it does to each
// group, its side effects, and the president's answer.
#pragma once

#include "platform/Form.h"

namespace zk {

class EffectFile;
class Game;

class frmShow2 : public platform::Form {
 public:
  static constexpr const char* kName = "frmShow2";
  explicit frmShow2(Game& game);

  // Writes the file's changes, the request's text and its side effects into
  // the window; the title is the request's own.
  void Fill(const EffectFile& file);

  void Command1_Click();  // "O.K. do it!"
  void Command3_Click();  // "Never!"

 private:
  Game& game_;
};

}  // namespace zk
