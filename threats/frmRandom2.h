// The offer dialog: a demand of the United States ambassador or a party's
// compensation claim, answered with "Do it!" or "Never!".
#pragma once

#include <string>

#include "frame/GameState.h"
#include "platform/Form.h"

namespace zk {

class Game;

// The values of OfferKind.
enum OfferType : int {
  WarOnHermosita = 1, WarOnFeraz, WarOnDescalza, NavalBase, AirBase, LandownersClaim, IndustrialistsClaim
};

class frmRandom2 : public platform::Form {
 public:
  static constexpr const char* kName = "frmRandom2";
  explicit frmRandom2(Game& game);

  // What the dialog says for an offer; a claim names its sum.
  static std::string OfferText(int kind, i32 amount);

  void Command1_Click();  // "Do it!"
  void Command2_Click();  // "Never!"

  platform::Control& Label1;

 private:
  Game& game_;
};

}  // namespace zk
