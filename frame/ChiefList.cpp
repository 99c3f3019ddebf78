// The chief list windows.
#include "frame/ChiefList.h"

#include "frame/Game.h"

namespace zk {

using namespace platform;

const ChiefList::Post frmPolc::kPost = {"frmPolc", 6360, 570, 960, "SELECT A NEW POLICE CHIEF", "POLICE CHIEFS",
                                        " IS THE NEW POLICE CHIEF!", &GameState::PoliceChiefs};
const ChiefList::Post frmArmyC::kPost = {"frmArmyC", 6510, 690, 1080, "SELECT A NEW ARMY CHIEF", "ARMY CHIEFS",
                                         " IS THE NEW ARMY CHIEF!", &GameState::ArmyChiefs};

ChiefList::ChiefList(Game& game, const Post& post)
    : Form(game.forms, post.formName, 7200, post.height), Label5(Add(ControlKind::Label, "Label5")), game_(game), post_(post) {
  BackColor = colors::Black;
  Label5.Place(0, 0, 7215, 495);
  Label5.ForeColor = colors::Yellow;
  Label5.font = {"Arial Narrow", 20.25, false};
  Label5.Alignment = Align::Center;
  Label5.Transparent = true;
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
    Control& h = Add(ControlKind::Label, c.label);
    h.Place(c.left, post.headerTop, c.width, 375);
    h.Caption = c.header;
    h.ForeColor = colors::Yellow;
    h.font = {"Arial Narrow", 18, false};
    h.Alignment = c.align;
    h.Transparent = true;
  }
  for (int col = 0; col < 3; ++col) {
    for (int r = 0; r <= 10; ++r) {
      int index = r + 11 * col;
      Control& cell = Add(ControlKind::Label, "Label1", index);
      cell.Place(columns[col].left, post.firstRowTop + 480 * r, columns[col].width, 495);
      cell.ForeColor = colors::White;
      cell.font = {"Arial Narrow", 18, false};
      cell.Alignment = columns[col].align;
      cell.BorderStyle = 1;
      cell.Transparent = true;
      cell.WordWrap = false;
      cell.Click = [this, index] { Label1_Click(index); };
    }
  }
}

void ChiefList::Fill(bool selection) {
  Label5.Caption = selection ? post_.selectTitle : post_.viewTitle;
  const ChiefTable& t = game_.state.*post_.table;
  for (int r = 0; r <= 10; ++r) {
    (*this)("Label1", r).Caption = t[r][Rank].Text() + " " + t[r][Name].Text();
    (*this)("Label1", r + 11).Caption = t[r][Ability].Text();
    (*this)("Label1", r + 22).Caption = t[r][Ambition].Text();
  }
}

void ChiefList::Label1_Click(int Index) {
  if (!Selecting()) return;
  game_.sound.PlayClick();
  if (Index < 1 || Index > 10) return;
  ChiefTable& t = game_.state.*post_.table;
  if (t[Index][Name].Text() == "EMPTY" && t[Index][Name].IsText()) return;
  t[0] = t[Index];
  t[Index] = ChiefRow{ChiefCell(""), ChiefCell("EMPTY"), ChiefCell(0), ChiefCell(0)};
  Hide();
  game_.Say(t[0][Rank].Text() + " " + t[0][Name].Text() + post_.appointed);
}

}  // namespace zk
