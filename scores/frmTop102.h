// The top-ten window: the ten best reigns, each beside its rank. After a
// game over a click anywhere on it starts the next game.
#pragma once

#include <array>
#include <string>

#include "platform/Form.h"
#include "scores/TopTenTable.h"

namespace zk {

class Game;

class frmTop102 : public platform::Form {
 public:
  static constexpr const char* kName = "frmTop102";
  explicit frmTop102(Game& game);

  // Row k's sentence, with the score it is shown with.
  void Fill(const TopTenTable& table, const std::array<double, 10>& scores);
  // A small note beside the title telling what went wrong with the table's
  // file; empty hides it.
  void SetNotice(const std::string& text);

  void Form_Click();
  void Label1_Click(int Index);
  void Label2_Click(int Index);
  void Label6_Click();

  // Ends the game and goes back to the logo, when the restart is armed
  // (scores/Restart.cpp).
  void GRestart();

  std::array<platform::Control*, 10> Label1{};  // the rows
  std::array<platform::Control*, 10> Label2{};  // the ranks 1 to 10
  platform::Control& Label6;                    // the title
  platform::Control& lblNotice;

 private:
  Game& game_;
};

// Sets the record as after a program start, but for the values that live
// for the whole run: "Anonymous" on the Normal level, the display mode
// switched, the revolutions' and attempts' work values left to their owners.
void ResetRecord(GameState& s);

}  // namespace zk
