// The army screen: the map with the islands sold and the American bases,
// the army chief, the strengths of our army, the guerrillas and the
// neighbours, and whether we are at war.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmArmy : public platform::Form {
 public:
  static constexpr const char* kName = "frmArmy";
  explicit frmArmy(Game& game);

  // Writes the state into the window; the island markers are only ever
  // made visible.
  void Fill();

  void Command1_Click();  // "View Army Chiefs"
  void Command2_Click();  // "Intelligence Service Report"

 private:
  Game& game_;
};

}  // namespace zk
