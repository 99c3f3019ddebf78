// The list of the parties that are not in the revolution, each with its
// share of the country's strength: the president asks one of them for help.
#pragma once

#include <array>
#include <string>

#include "platform/Form.h"

namespace zk {

class Game;

class frmChoose : public platform::Form {
 public:
  static constexpr const char* kName = "frmChoose";
  static constexpr int kButtons = 6;
  explicit frmChoose(Game& game);

  // Shows the list, with `lost` (why the terms asked for cannot be used)
  // on the message window; when no party on it has terms that can be used,
  // the president fights alone instead, and the line says which were lost.
  void Offer(std::string lost = {});
  // Shows the terms of the party behind button Index (1..6).
  void Command1_Click(int Index);

  platform::Control& Label1;
  std::array<platform::Control*, kButtons + 1> Command1{};  // 1..6

 private:
  Game& game_;
};

}  // namespace zk
