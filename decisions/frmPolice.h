// The police report: population, strength, share and opposition of every
// group, of the personal army and of the country, coloured by danger.
#pragma once

#include "platform/Form.h"

namespace zk {

class Game;

class frmPolice : public platform::Form {
 public:
  static constexpr const char* kName = "frmPolice";
  explicit frmPolice(Game& game);

  // Recomputes the totals the report shows and fills the grid.
  void Ref();
  // Colours the dangerous figures; reads the values Ref has filled in.
  void Colour();

  void Command3_Click();  // "View Police Chiefs"

 private:
  Game& game_;
};

}  // namespace zk
