// The chief list windows frmPolc and frmArmyC: the eleven rows of a chief
// table, in selection mode (a click appoints a candidate) or view mode.
#pragma once

#include <string>

#include "frame/GameState.h"
#include "platform/Form.h"

namespace zk {

class Game;

class ChiefList : public platform::Form {
 public:
  struct Post {
    const char* formName;
    int height;
    int headerTop;
    int firstRowTop;
    const char* selectTitle;
    const char* viewTitle;
    const char* appointed;  // closes the message that names the new chief
    ChiefTable GameState::*table;
    ChiefPost post;
  };

  ChiefList(Game& game, const Post& post);

  // Fills the title and the 33 cells from the table.
  void Fill(bool selection);
  void Label1_Click(int Index);
  bool Selecting() const { return Label5.Caption == post_.selectTitle; }

  platform::Control& Label5;

 private:
  Game& game_;
  const Post& post_;
};

// Candidate `row` (1 to 10) of the post's table becomes its serving chief
// and his row is left used; a new police chief clears the month's failed
// report. False for a used row or one outside the candidates.
bool AppointChief(GameState& s, ChiefPost post, int row);

// After a table has been listed: once ten of its rows are used, both tables
// are drawn anew (the list shows the new candidates at the next viewing).
void RedrawWhenUsedUp(Game& game, const ChiefTable& table);

class frmPolc : public ChiefList {
 public:
  static constexpr const char* kName = "frmPolc";
  static const Post kPost;
  explicit frmPolc(Game& game) : ChiefList(game, kPost) {}
};

class frmArmyC : public ChiefList {
 public:
  static constexpr const char* kName = "frmArmyC";
  static const Post kPost;
  explicit frmArmyC(Game& game) : ChiefList(game, kPost) {}
};

}  // namespace zk
