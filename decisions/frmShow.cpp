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

TextStyle Narrow(Color color, double size, Align align) { return {color, {"Arial Narrow", size}, align}; }

Control& Cell(Form& f, int index, int left, int top) {
  Control& c = f.AddLabel("lblPER", index, {left, top, kCellWidth, kCellHeight}, Narrow(colors::White, 18, Align::Center));
  c.BorderStyle = 1;
  c.WordWrap = false;
  return c;
}

}  // namespace

frmShow::frmShow(Game& game) : Form(game.forms, kName, 9570, 6465), game_(game) {
  BackColor = colors::Black;
  AddLabel("Label8", -1, {0, 120, 9570, 555}, Narrow(colors::Yellow, 21.75, Align::Center));
  AddLabel("Label10", -1, {0, 675, 9570, 375}, Narrow(colors::White, 18, Align::Center),
           "This action will effect the society like this:");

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
    AddLabel("lblPER", h.index, {h.left, headTop, h.width, kCellHeight}, Narrow(colors::Yellow, 18, Align::Center),
             h.caption);
  }
  for (int row = 1; row <= 10; ++row) {
    const int top = kFirstRowTop + kRowStep * (row - 1);
    AddLabel("Label1", row, {kNameLeft, top, kNameWidth, kCellHeight}, Narrow(colors::Yellow, 18, Align::Left),
             kRowNames[row]);
    // The groups' cells are lblPER(10..18) and (30..38); the Americans' are 2 and 1.
    Cell(*this, row <= 9 ? 9 + row : 2, kStrengthLeft, top);
    Cell(*this, row <= 9 ? 29 + row : 1, kOppositionLeft, top);
  }
  (*this)("lblPER", 2).Caption = "0";

  AddLabel("Label12", -1, {kSideLeft, headTop, kSideWidth, kCellHeight}, Narrow(colors::Yellow, 20.25, Align::Center),
           "Sideffects:");
  AddLabel("Label13", -1, {kSideLeft, kFirstRowTop, kSideWidth, 3135}, Narrow(colors::White, 18, Align::Left))
      .BorderStyle = 1;

  struct Button {
    const char* name;
    const char* caption;
    int top;
    void (frmShow::*click)();
  };
  const Button buttons[] = {{"Command3", "Proceed", 4920, &frmShow::Command3_Click},
                            {"Command1", "Cancel action", 5760, &frmShow::Command1_Click}};
  for (const Button& b : buttons) {
    Control& c = AddButton(b.name, -1, {kSideLeft, b.top, kSideWidth, 615}, b.caption, colors::Yellow, {"Arial Narrow", 18});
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
