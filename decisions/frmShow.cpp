// The action preview.
#include "decisions/frmShow.h"

#include "decisions/EffectFile.h"
#include "decisions/frmActions.h"
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

using namespace platform;

namespace {

const char* const kRowNames[11] = {"",          "Workers", "Peasants", "Businessmen", "Industrialists", "Landowners",
                                   "Army",      "Police",  "Guerrillas", "Prisoners", "Americans"};
constexpr int kFirstRowTop = 1560;
constexpr int kRowStep = 480;
constexpr int kCellHeight = 495;
constexpr int kNameLeft = 120, kNameWidth = 2835;
constexpr int kStrengthLeft = 3000, kOppositionLeft = 5040, kCellWidth = 1995;
constexpr int kSideLeft = 7080, kSideWidth = 2415;

Control& Text(Form& f, ControlKind kind, const std::string& name, int index, Color color, double size, Align align) {
  Control& c = f.Add(kind, name, index);
  c.ForeColor = color;
  c.font = {"Arial Narrow", size, false};
  c.Alignment = align;
  c.Transparent = true;
  return c;
}

Control& Cell(Form& f, int index, int left, int top) {
  Control& c = Text(f, ControlKind::Label, "lblPER", index, colors::White, 18, Align::Center);
  c.Place(left, top, kCellWidth, kCellHeight);
  c.BorderStyle = 1;
  c.WordWrap = false;
  return c;
}

}  // namespace

frmShow::frmShow(Game& game) : Form(game.forms, kName, 9570, 6465), game_(game) {
  BackColor = colors::Black;
  Text(*this, ControlKind::Label, "Label8", -1, colors::Yellow, 21.75, Align::Center).Place(0, 120, 9570, 555);
  Control& intro = Text(*this, ControlKind::Label, "Label10", -1, colors::White, 18, Align::Center);
  intro.Place(0, 675, 9570, 375);
  intro.Caption = "This action will effect the society like this:";

  const int headTop = kFirstRowTop - kRowStep;
  struct Head {
    int index;
    const char* caption;
    int left, width;
  };
  const Head heads[] = {{0, "Party", kNameLeft, kNameWidth},
                        {28, "Strength", kStrengthLeft, kCellWidth},
                        {39, "Opposition", kOppositionLeft, kCellWidth}};
  for (const Head& h : heads) {
    Control& c = Text(*this, ControlKind::Label, "lblPER", h.index, colors::Yellow, 18, Align::Center);
    c.Place(h.left, headTop, h.width, kCellHeight);
    c.Caption = h.caption;
  }
  for (int row = 1; row <= 10; ++row) {
    const int top = kFirstRowTop + kRowStep * (row - 1);
    Control& name = Text(*this, ControlKind::Label, "Label1", row, colors::Yellow, 18, Align::Left);
    name.Place(kNameLeft, top, kNameWidth, kCellHeight);
    name.Caption = kRowNames[row];
    // The groups' cells are lblPER(10..18) and (30..38); the Americans' are 2 and 1.
    Cell(*this, row <= 9 ? 9 + row : 2, kStrengthLeft, top);
    Cell(*this, row <= 9 ? 29 + row : 1, kOppositionLeft, top);
  }
  (*this)("lblPER", 2).Caption = "0";

  Text(*this, ControlKind::Label, "Label12", -1, colors::Yellow, 20.25, Align::Center)
      .Place(kSideLeft, headTop, kSideWidth, kCellHeight)
      .Caption = "Sideffects:";
  Control& side = Text(*this, ControlKind::Label, "Label13", -1, colors::White, 18, Align::Left);
  side.Place(kSideLeft, kFirstRowTop, kSideWidth, 3135);
  side.BorderStyle = 1;

  struct Button {
    const char* name;
    const char* caption;
    int top;
    void (frmShow::*click)();
  };
  const Button buttons[] = {{"Command3", "Proceed", 4920, &frmShow::Command3_Click},
                            {"Command1", "Cancel action", 5760, &frmShow::Command1_Click}};
  for (const Button& b : buttons) {
    Control& c = Add(ControlKind::CommandButton, b.name);
    c.Place(kSideLeft, b.top, kSideWidth, 615);
    c.Caption = b.caption;
    c.BackColor = colors::Yellow;
    c.ForeColor = colors::Black;
    c.font = {"Arial Narrow", 18, false};
    auto click = b.click;
    c.Click = [this, click] { (this->*click)(); };
  }
}

void frmShow::Fill(const EffectFile& file) {
  for (int k = 1; k <= 9; ++k) {
    (*this)("lblPER", 9 + k).Caption = file.Text(k);
    (*this)("lblPER", 29 + k).Caption = file.Text(9 + k);
  }
  (*this)("lblPER", 1).Caption = file.Text(19);
  (*this)("Label8").Caption = "Police report for " + file.Heading();
  (*this)("Label13").Caption = file.SideEffects();
}

void frmShow::Command1_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmActions>().Show();
}

void frmShow::Command3_Click() {
  game_.sound.PlayClick();
  Hide();
  game_.Get<frmMain>().MakeAction();
}

}  // namespace zk
