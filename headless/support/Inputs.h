// The player's inputs between two months, through the game's own windows: an
// action through the list and its preview, a step of a tax rate, a transfer
// to the Swiss bank and "Proceed". The playtest's session and the careful
// monkey both play through them.
#pragma once

#include <cstdint>
#include <string>

namespace zk::test {

class TestGame;

// How a "Proceed" went.
enum class Proceeded { NotTaken, Refused, Begun };

class Inputs {
 public:
  // `hover`: the mouse moves over each control before it is clicked.
  explicit Inputs(TestGame& t, bool hover = false) : t_(t), hover_(hover) {}

  // An action through the list and its preview; false when it was refused.
  bool Act(int action);
  // One step of a class's tax rate (+1 or -1) on the budget screen, opened
  // when it is not up; false when the rate stayed as it was.
  bool Tax(int party, int step);
  // Moves money from the treasury to the Swiss account through the bank.
  bool Transfer(std::int64_t amount);
  Proceeded Proceed();

  // False when the form or the control is missing or the click not taken.
  bool Click(const std::string& form, const std::string& control, int index = -1);

  // The menu's buttons (frmMain.Label5).
  enum MenuItem { Actions = 0, Budget = 1, PoliceReport = 2, ArmyScreen = 3, NextMonth = 4, Options = 5 };
  bool Menu(MenuItem item) { return Click("frmMain", "Label5", item); }

 private:
  TestGame& t_;
  bool hover_;
};

}  // namespace zk::test
