// The About box: the title picture, the credits and a notice; any click on
// it closes it.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmAbout : public platform::Form {
 public:
  static constexpr const char* kName = "frmAbout";
  explicit frmAbout(Game& game);

  void Form_Click();
  void Image1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();
  void Label5_Click();

 private:
  void Close();
  Game& game_;
};

}  // namespace zk
