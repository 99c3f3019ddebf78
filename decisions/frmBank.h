// The Swiss bank: moves money from the treasury to the president's own
// account.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmBank : public platform::Form {
 public:
  static constexpr const char* kName = "frmBank";
  explicit frmBank(Game& game);

  void Form_Load() override;
  // Writes the account's balance and proposes the whole treasury.
  void ShowAccount();

  void Command3_Click();  // "Proceed"

 private:
  Game& game_;
};

}  // namespace zk
