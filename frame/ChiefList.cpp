// The chief list windows.
#include "frame/ChiefList.h"

#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

// The numbers are the window's height and the tops of the head and the first row. The appointment
// text begins with a blank because it is joined directly to the chief's name. The member pointer
// tells the shared code which table to use.
const ChiefList::Post frmPolc::kPost = {"frmPolc", 6360, 570, 960, "SELECT A NEW POLICE CHIEF", "POLICE CHIEFS",
                                        " IS THE NEW POLICE CHIEF!", &GameState::PoliceChiefs, PoliceChiefPost};
const ChiefList::Post frmArmyC::kPost = {"frmArmyC", 6510, 690, 1080, "SELECT A NEW ARMY CHIEF", "ARMY CHIEFS",
                                         " IS THE NEW ARMY CHIEF!", &GameState::ArmyChiefs, ArmyChiefPost};

ChiefList::ChiefList(Game& game, const Post& post)
    : Form(game.forms, post.formName, 7200, post.height),
      Label5(AddLabel("Label5", -1, {0, 0, 7215, 495}, {colors::Yellow, {"Arial Narrow", 20.25}, Align::Center})),
      game_(game),
      post_(post) {
  BackColor = colors::Black;
  struct Column {
    const char* header;
    const char* label;
    int left, width;
    Align align;
  };
  const Column columns[3] = {{"Name", "Label2", 120, 3855, Align::Left},
                             {"Ability", "Label3", 3960, 1545, Align::Center},
                             {"Ambition", "Label4", 5520, 1545, Align::Center}};
  for (const Column& c : columns) {
    AddLabel(c.label, -1, {c.left, post.headerTop, c.width, 375}, {colors::Yellow, {"Arial Narrow", 18}, c.align},
             c.header);
  }
  for (int col = 0; col < 3; ++col) {
    for (int r = 0; r <= 10; ++r) {
      // Cells are numbered down each column: names 0 to 10, abilities 11 to 21, ambitions 22 to
      // 32. The ambition in row 3 is cell 25.
      int index = r + 11 * col;
      Control& cell = AddLabel("Label1", index, {columns[col].left, post.firstRowTop + 480 * r, columns[col].width, 495},
                               {colors::White, {"Arial Narrow", 18}, columns[col].align});
      cell.BorderStyle = 1;
      cell.WordWrap = false;
      cell.Click = [this, index] { Label1_Click(index); };
    }
  }
}

// The flag picks only the title here; whether a click appoints anyone is decided by Selecting in
// Label1_Click.
void ChiefList::Fill(bool selection) {
  Label5.Caption = selection ? post_.selectTitle : post_.viewTitle;
  const ChiefTable& t = game_.state.*post_.table;
  for (int r = 0; r <= 10; ++r) {
    (*this)("Label1", r).Caption = t[r][Rank].Text() + " " + t[r][Name].Text();
    (*this)("Label1", r + 11).Caption = t[r][Ability].Text();
    (*this)("Label1", r + 22).Caption = t[r][Ambition].Text();
  }
}

// The cell's index is passed on as it is, from 0 to 32, not reduced to a row. If AppointChief
// refuses, the list stays open for another choice.
void ChiefList::Label1_Click(int Index) {
  if (!Selecting()) return;
  game_.sound.PlayClick();
  if (!AppointChief(game_.state, post_.post, Index)) return;
  // Read only after the appointment, when row 0 holds the new chief.
  const ChiefRow& chief = (game_.state.*post_.table)[0];
  Hide();
  game_.Say(chief[Rank].Text() + " " + chief[Name].Text() + post_.appointed);
}

void RedrawWhenUsedUp(Game& game, const ChiefTable& table) {
  int used = 0;
  for (const ChiefRow& row : table)
    if (UsedRow(row)) ++used;
  // Nine used rows change nothing; the tenth brings new chiefs. CreateChiefs is not told which
  // table ran out.
  if (used >= 10) game.Get<frmMain>().CreateChiefs();
}

}  // namespace zk
