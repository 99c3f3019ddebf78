// The options menu: History, Top 10, Help, Restart, About and Quit.
#pragma once

#include <array>

#include "platform/Form.h"

namespace zk {

class Game;

class frmOptions : public platform::Form {
 public:
  static constexpr const char* kName = "frmOptions";
  explicit frmOptions(Game& game);

  void Form_Load() override;

  // Index 0 Restart, 1 About, 2 Quit, 3 Help, 4 History, 5 Top 10.
  void Label5_Click(int Index);
  void Label5_MouseMove(int Index);

  std::array<platform::Control*, 6> Label5{};

 private:
  Game& game_;
};

}  // namespace zk
