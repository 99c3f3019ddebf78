// The Swiss bank: moves money from the treasury to the president's own
// account.
#pragma once

#include <optional>
#include <string>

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

  // The amount as the player typed it: digits, optionally grouped by ",",
  // a sign and a "." fraction, blanks around it. Nothing for anything else.
  static std::optional<double> ReadAmount(const std::string& text);

 private:
  Game& game_;
};

}  // namespace zk
