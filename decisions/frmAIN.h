// The intelligence service's report: for each party the chance of a
// revolution (red bar) and of an assassination attempt (yellow bar), and a
// paragraph on who could rise, who might join and what to fear next month.
// It has no buttons: the menu closes and discards it.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmAIN : public platform::Form {
 public:
  static constexpr const char* kName = "frmAIN";
  explicit frmAIN(Game& game);

  // The bars' design size, in twips.
  static constexpr int kBarSize = 195;
  // Parties 1 to 7 as the report names them.
  static constexpr const char* kParties[8] = {"",           "Workers", "Peasants", "Businessmen", "Industrialists",
                                              "Landowners", "Army",    "Police"};
};

}  // namespace zk
